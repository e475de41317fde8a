#include "rules/LineCloser.h"

namespace pawpath {

LineCloser::Movement LineCloser::ForType(int type) {
    switch (type) {
        case 2: return {true, true, Packing::LiveFirst};        // rows toward column 1
        case 3: return {true, true, Packing::DeadFirst};        // rows toward the last column
        case 4: return {true, false, Packing::LiveFirst};       // columns toward row 1
        case 5: return {true, false, Packing::DeadFirst};       // columns toward the last row
        case 6: return {true, false, Packing::LiveToBothEnds};  // columns away from their middle
        case 7: return {true, true, Packing::LiveToBothEnds};   // rows away from their middle
        default: return {};
    }
}

}  // namespace pawpath
