# Reads a board as the program's --log-cells lines tell it ("cell R,C kind K
# at X,Y", the last block after "board: N tiles") and prints the first pair
# a player could join: "R,C R,C", or nothing. Two tiles of one kind join when
# a path of at most three straight segments through empty cells, the empty
# ring around the 16 x 9 board included, runs between them.
/board: [0-9]+ tiles/ { delete kind; delete used; n = 0 }
/cell [0-9]+,[0-9]+ kind [0-9]+ at/ {
    split($2, rc, ",")
    r = rc[1] + 0; c = rc[2] + 0
    kind[r, c] = $4 + 0
    used[r, c] = 1
}
function empty(r, c) { return !((r, c) in used) }
# Cells strictly between (r1, c1) and (r2, c2) on one row or column are empty.
function clear(r1, c1, r2, c2,    i, lo, hi) {
    if (r1 == r2) {
        lo = c1 < c2 ? c1 : c2; hi = c1 < c2 ? c2 : c1
        for (i = lo + 1; i < hi; ++i) if (!empty(r1, i)) return 0
        return 1
    }
    lo = r1 < r2 ? r1 : r2; hi = r1 < r2 ? r2 : r1
    for (i = lo + 1; i < hi; ++i) if (!empty(i, c1)) return 0
    return 1
}
# A corner cell must be empty unless it is an end of the path.
function corner(r, c, ar, ac, br, bc) {
    return empty(r, c) || (r == ar && c == ac) || (r == br && c == bc)
}
function joins(ar, ac, br, bc,    x, y) {
    for (x = 0; x <= 10; ++x) {  # along A's row to column x, down it, along B's row
        if (corner(ar, x, ar, ac, br, bc) && corner(br, x, ar, ac, br, bc) &&
            clear(ar, ac, ar, x) && clear(ar, x, br, x) && clear(br, x, br, bc)) return 1
    }
    for (y = 0; y <= 17; ++y) {  # along A's column to row y, across it, along B's column
        if (corner(y, ac, ar, ac, br, bc) && corner(y, bc, ar, ac, br, bc) &&
            clear(ar, ac, y, ac) && clear(y, ac, y, bc) && clear(y, bc, br, bc)) return 1
    }
    return 0
}
END {
    for (a in used) {
        split(a, p, SUBSEP)
        for (b in used) {
            if (a == b) continue
            split(b, q, SUBSEP)
            if (kind[p[1], p[2]] != kind[q[1], q[2]]) continue
            if (joins(p[1] + 0, p[2] + 0, q[1] + 0, q[2] + 0)) { print p[1] "," p[2] " " q[1] "," q[2]; exit }
        }
    }
}
