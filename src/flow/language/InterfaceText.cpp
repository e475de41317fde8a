/*
 * Holds the interface texts in a table built at compile time and looks them up by name. Both
 * functions read that one table and hand out views or pointers into it, not copies. The table has
 * static storage and its strings are literals, so the results stay valid for the whole run.
 * Nothing here changes after start, so no call has to come before another.
 */
#include "flow/language/InterfaceText.h"

#include <array>

namespace pawpath {

namespace {

// The array takes its length from the rows, so a new row needs no count changed. Rows give three
// of the four fields, which leaves vnFontSize at 0. Names must stay unique, since a second row
// with the same name would never be found.
constexpr std::array kTexts{
    InterfaceText{"select.title", "Choose a level", "Chọn cấp độ"},
    InterfaceText{"hud.hint", "Hint", "Gợi ý"},
    InterfaceText{"hud.sound", "Sound", "Âm thanh"},
    InterfaceText{"hud.pause", "Pause", "Tạm dừng"},
    InterfaceText{"hud.new", "New game", "Ván mới"},
    InterfaceText{"hud.exit", "Exit", "Thoát"},
    InterfaceText{"hud.rate", "Rate", "Đánh giá"},
    InterfaceText{"hud.rotate", "Rotate", "Xoay"},
    InterfaceText{"ask.new.title", "New game?", "Chơi ván mới?"},
    InterfaceText{"ask.new.message", "This game will be lost.", "Ván đang chơi sẽ bị mất."},
    InterfaceText{"ask.quit.title", "Quit the game?", "Thoát trò chơi?"},
    InterfaceText{"ask.quit.message", "Your game is saved for next time.", "Ván chơi được lưu cho lần sau."},
    InterfaceText{"ask.yes", "Yes", "Có"},
    InterfaceText{"ask.no", "No", "Không"},
    InterfaceText{"pause.title", "Paused", "Tạm dừng"},
    InterfaceText{"pause.resume", "Resume", "Tiếp tục"},
    InterfaceText{"win.title", "Level complete!", "Hoàn thành!"},
    InterfaceText{"win.continue", "Continue", "Chơi tiếp"},
    InterfaceText{"lose.title", "Time's up!", "Hết giờ!"},
    InterfaceText{"lose.again", "Try again", "Chơi lại"},
    InterfaceText{"home", "Home", "Trang chủ"},
    InterfaceText{"win.time", "Time", "Thời gian"},
    InterfaceText{"win.best", "Best", "Kỷ lục"},
    InterfaceText{"win.newbest", "New best!", "Kỷ lục mới!"},
    InterfaceText{"relaxed.on", "Relaxed: on", "Thư giãn: bật"},
    InterfaceText{"relaxed.off", "Relaxed: off", "Thư giãn: tắt"},
    InterfaceText{"stats.open", "Statistics", "Thống kê"},
    InterfaceText{"stats.title", "Statistics", "Thống kê"},
    InterfaceText{"stats.won", "Levels won", "Cấp độ đã thắng"},
    InterfaceText{"stats.lost", "Levels lost", "Cấp độ đã thua"},
    InterfaceText{"stats.hints", "Hints used", "Gợi ý đã dùng"},
    InterfaceText{"stats.undos", "Undos used", "Số lần hoàn tác"},
    InterfaceText{"stats.pairs", "Pairs removed", "Số cặp đã xóa"},
    InterfaceText{"stats.time", "Time played", "Thời gian đã chơi"},
    InterfaceText{"stats.best", "Best times (timed game)", "Kỷ lục (chơi tính giờ)"},
    InterfaceText{"stats.nobest", "No timed level won yet", "Chưa thắng cấp độ tính giờ nào"},
    InterfaceText{"stats.reset", "Reset", "Đặt lại"},
    InterfaceText{"stats.close", "Close", "Đóng"},
    InterfaceText{"stats.ask.title", "Reset statistics?", "Đặt lại thống kê?"},
    InterfaceText{"ad.banner", "Join two equal animals!", "Nối hai con vật giống nhau!"},
    InterfaceText{"ad.interstitial", "Every animal has a twin. Find them all before the time runs out!",
                  "Mỗi con vật đều có một bạn sinh đôi. Hãy tìm hết trước khi hết giờ!"},
    InterfaceText{"ad.badge", "Ad", "QC"},
    InterfaceText{"stats.ask.message", "Every figure and best time is cleared.", "Mọi số liệu và kỷ lục sẽ bị xóa."},
};

}  // namespace

std::span<const InterfaceText> InterfaceText::All() { return kTexts; }

// Goes through the rows in order and compares whole names, case included: "hud" finds nothing,
// although "hud.hint" is listed.
const InterfaceText* InterfaceText::Find(std::string_view name) {
    // The loop variable must be a reference: the address returned below has to be that of the
    // table's row, not of a local copy.
    for (const InterfaceText& t : kTexts) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

}  // namespace pawpath
