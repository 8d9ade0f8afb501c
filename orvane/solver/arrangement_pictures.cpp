/*
 * Draws the eight flow-arrangement schematics with QPainter and wraps each in a clickable widget.
 * drawArrangement checks the number, paints a white framed card with a bold heading and a wrapped
 * description, and passes the remaining rectangle as a Sketch to one of four drawers. These are
 * the double pipe (1, 2), one shell pass (3), two shell passes (4) and cross flow (5 to 8). The
 * drawers place everything in unit coordinates of that rectangle, so a picture stretches with its
 * widget. The helpers stream, arrowHead, label and wallLine share one painter and wrap their
 * changes in save/restore, so pen, brush and font do not leak from one part into the next.
 */
#include "arrangement_pictures.h"

#include "common/ui/window_kit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>

namespace orvane {
namespace {

struct ArrangementText {
    const char* name;
    const char* description;
};

// Indexed by arrangement number minus one; valid() guards every lookup.
constexpr std::array<ArrangementText, kFlowArrangementCount> kArrangements{{
    {"ParallelFlow", "single-pass parallel flow"},
    {"CounterFlow", "single-pass counter flow"},
    {"OneShellPass", "shell and tube, one shell pass, 2, 4, 6, ... tube passes"},
    {"TwoShellPasses", "shell and tube, two shell passes, 4, 8, 12, ... tube passes"},
    {"CrossFlowBothUnmixed", "cross flow, both fluids unmixed"},
    {"CrossFlowBothMixed", "cross flow, both fluids mixed"},
    {"CrossFlowColdMixed", "cross flow, cold fluid (Wc) mixed and hot fluid (Wh) unmixed"},
    {"CrossFlowHotMixed", "cross flow, cold fluid (Wc) unmixed and hot fluid (Wh) mixed"},
}};

// Hot parts are drawn in red, cold parts in blue, and each fluid's region is filled with the pale
// tint of its colour.
const QColor kHot(196, 30, 30);
const QColor kCold(28, 76, 200);
const QColor kHotTint(255, 228, 224);
const QColor kColdTint(224, 234, 255);
const QColor kCoreTint(240, 236, 246);
const QColor kWall(64, 64, 64);
const QColor kFrameLine(150, 150, 150);
const QColor kTitleInk(20, 20, 20);
const QColor kNoteInk(80, 80, 80);
const QColor kFocusFrame(0, 90, 200);

constexpr double kMarginPx = 5.0;
constexpr double kArrowHeadPx = 6.0;
constexpr double kStreamPenPx = 2.0;
// Font sizes are in points, while the margins and the arrow and pen sizes above are in pixels.
constexpr double kTitlePt = 8.5;
constexpr double kNotePt = 7.0;
constexpr double kLabelPt = 7.0;

// The range 1 to 8 matches the table rows and the cases of drawArrangement.
bool valid(int arrangement) {
    return arrangement >= 1 && arrangement <= kFlowArrangementCount;
}

// Drawing area in unit coordinates: u from left to right, v from top to bottom.
struct Sketch {
    QPainter& p;
    QRectF area;

    // Worked example: with area (10, 20, 200 wide, 100 high), at(0.5, 0.25) = (10 + 100, 20 + 25)
    // = (110, 45).
    QPointF at(double u, double v) const {
        return {area.left() + u * area.width(), area.top() + v * area.height()};
    }
    double x(double u) const { return area.left() + u * area.width(); }
    double y(double v) const { return area.top() + v * area.height(); }
};

// The triangle has its tip at `tip` and points away from `from`. Its base lies 1.4 head sizes back
// (8.4 px) and is 1.2 head sizes wide (7.2 px). A zero-length direction has no heading, so nothing
// is drawn.
void arrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& color) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0.0) return;
    const QPointF ux = d / len;
    const QPointF uy(-ux.y(), ux.x());
    const QPointF base = tip - ux * kArrowHeadPx * 1.4;
    const QPolygonF head{tip, base + uy * kArrowHeadPx * 0.6, base - uy * kArrowHeadPx * 0.6};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head);
    p.restore();
}

// A stream along `path` with a head at its end and one halfway along its longest leg.
void stream(QPainter& p, const QPolygonF& path, const QColor& color, bool midArrow = true) {
    // Fewer than two points form no segment.
    if (path.size() < 2) return;
    p.save();
    p.setPen(QPen(color, kStreamPenPx, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPolygonF shaft = path;
    const QPointF last = path.back();
    const QPointF before = path[path.size() - 2];
    const QPointF d = last - before;
    const double len = std::hypot(d.x(), d.y());
    // This happens only when the last leg is longer than the head; a shorter leg is drawn in full
    // under its head.
    if (len > kArrowHeadPx) shaft.back() = last - d / len * kArrowHeadPx; // keep the tip sharp
    p.drawPolyline(shaft);
    p.restore();
    arrowHead(p, last, before, color);
    // Two-point paths never get a middle head, whatever midArrow says.
    if (!midArrow || path.size() < 3) return;
    int longest = 0;
    double longestLen = 0.0;
    // The loop scans legs 0 to size-3, every leg but the last, which already carries the end head.
    // For the four-point U of arrangement 3 it compares legs 0 and 1, and the first strictly
    // longest leg wins.
    for (int i = 0; i + 1 < path.size() - 1; ++i) {
        const QPointF s = path[i + 1] - path[i];
        const double l = std::hypot(s.x(), s.y());
        if (l > longestLen) {
            longestLen = l;
            longest = i;
        }
    }
    const QPointF a = path[longest];
    const QPointF b = path[longest + 1];
    // The tip lies one head size (6 px) past the leg's midpoint, so the 8.4 px triangle straddles
    // the midpoint. max(…, 1) avoids a division by zero when every scanned leg has zero length.
    arrowHead(p, (a + b) / 2.0 + (b - a) / std::max(longestLen, 1.0) * kArrowHeadPx, a, color);
}

// Text placed against `anchor` by `align` (left: starts there, right: ends there, top: hangs below).
void label(QPainter& p, QPointF anchor, const QString& text, const QColor& color, Qt::Alignment align,
           bool bold = false) {
    p.save();
    QFont f = p.font();
    f.setPointSizeF(kLabelPt);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(color);
    // The text is measured unwrapped in a 400 px box, which also covers two-line texts such as
    // "Wh\nmixed".
    const QRectF r =
        QFontMetricsF(f).boundingRect(QRectF(0, 0, 400, 400), Qt::AlignLeft | Qt::AlignTop, text);
    double left = anchor.x();
    // Without a horizontal or vertical flag the anchor is the top-left corner of the text.
    if (align & Qt::AlignRight)
        left = anchor.x() - r.width();
    else if (align & Qt::AlignHCenter)
        left = anchor.x() - r.width() / 2.0;
    double top = anchor.y();
    if (align & Qt::AlignBottom)
        top = anchor.y() - r.height();
    else if (align & Qt::AlignVCenter)
        top = anchor.y() - r.height() / 2.0;
    const Qt::Alignment h = align & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter);
    // The box is 1 px wider than measured, and the horizontal flag is passed on, so each line of a
    // two-line text aligns the same way.
    p.drawText(QRectF(left, top, r.width() + 1.0, r.height()), (h ? h : Qt::AlignLeft) | Qt::AlignTop, text);
    p.restore();
}

// Flat caps end the line exactly at its endpoints, so walls meet the tint fills without overhang.
void wallLine(QPainter& p, QPointF a, QPointF b, double width = 2.0) {
    p.save();
    p.setPen(QPen(kWall, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
    p.restore();
}

// 1 and 2: a double pipe drawn as two channels, hot above, cold below, with a common wall.
void drawDoublePipe(const Sketch& s, bool counter) {
    QPainter& p = s.p;
    // The hot channel spans top to wall and the cold channel spans wall to bottom; the pipe
    // occupies 0.22 to 0.78 horizontally.
    constexpr double left = 0.22, right = 0.78, top = 0.10, wall = 0.5, bottom = 0.90;
    p.fillRect(QRectF(s.at(left, top), s.at(right, wall)), kHotTint);
    p.fillRect(QRectF(s.at(left, wall), s.at(right, bottom)), kColdTint);
    wallLine(p, s.at(left, top), s.at(right, top));
    wallLine(p, s.at(left, bottom), s.at(right, bottom));
    wallLine(p, s.at(left, wall), s.at(right, wall), 3.0);

    constexpr double hotV = 0.33, coldV = 0.67;
    // The streams run from 0.02 to 0.98, past the pipe ends, so inlet and outlet show outside the
    // walls.
    stream(p, {s.at(0.02, hotV), s.at(0.98, hotV)}, kHot, false);
    label(p, s.at(0.02, hotV - 0.04), "th,in", kHot, Qt::AlignLeft | Qt::AlignBottom);
    label(p, s.at(0.98, hotV - 0.04), "th,out", kHot, Qt::AlignRight | Qt::AlignBottom);
    label(p, s.at(0.5, hotV - 0.04), "Wh", kHot, Qt::AlignHCenter | Qt::AlignBottom, true);

    // Counter flow reverses the cold stream and swaps its label sides, so at u = 0.98 a label ends
    // at the anchor instead of running out of the area.
    const double in = counter ? 0.98 : 0.02;
    const double out = counter ? 0.02 : 0.98;
    stream(p, {s.at(in, coldV), s.at(out, coldV)}, kCold, false);
    const Qt::Alignment inSide = counter ? Qt::AlignRight : Qt::AlignLeft;
    const Qt::Alignment outSide = counter ? Qt::AlignLeft : Qt::AlignRight;
    label(p, s.at(in, coldV + 0.04), "tc,in", kCold, inSide | Qt::AlignTop);
    label(p, s.at(out, coldV + 0.04), "tc,out", kCold, outSide | Qt::AlignTop);
    label(p, s.at(0.5, coldV + 0.04), "Wc", kCold, Qt::AlignHCenter | Qt::AlignTop, true);
}

// Shell with a tube sheet and head at each end; the hot fluid in the shell, the cold in the tubes.
struct ShellGeometry {
    // The front head spans 0.17 to 0.25, the shell 0.25 to 0.83 and the rear head 0.83 to 0.89,
    // all in unit coordinates.
    double headL = 0.17, sheetL = 0.25, sheetR = 0.83, headR = 0.89, top = 0.14, bottom = 0.86;
};

void drawShell(const Sketch& s, const ShellGeometry& g) {
    QPainter& p = s.p;
    p.save();
    p.setPen(QPen(kWall, 2.0));
    p.setBrush(kHotTint);
    p.drawRect(QRectF(s.at(g.sheetL, g.top), s.at(g.sheetR, g.bottom)));
    p.setBrush(kColdTint);
    QPainterPath left;
    // The corners are rounded with a 4 px radius.
    left.addRoundedRect(QRectF(s.at(g.headL, g.top), s.at(g.sheetL, g.bottom)), 4, 4);
    p.drawPath(left);
    QPainterPath right;
    right.addRoundedRect(QRectF(s.at(g.sheetR, g.top), s.at(g.headR, g.bottom)), 4, 4);
    p.drawPath(right);
    p.restore();
    // The tube sheets are drawn after restore, thicker than the outline, so they cover the
    // rectangle edges where shell and heads meet.
    wallLine(p, s.at(g.sheetL, g.top), s.at(g.sheetL, g.bottom), 3.0);
    wallLine(p, s.at(g.sheetR, g.top), s.at(g.sheetR, g.bottom), 3.0);
}

// 3: one shell pass, two tube passes.
void drawOneShellPass(const Sketch& s) {
    QPainter& p = s.p;
    const ShellGeometry g;
    drawShell(s, g);
    wallLine(p, s.at(g.headL, 0.5), s.at(g.sheetL, 0.5)); // pass partition of the front head

    // The turn lies in the middle of the rear head: (0.83 + 0.89) / 2 = 0.86.
    const double turn = (g.sheetR + g.headR) / 2.0;
    // The cold stream enters below the partition at v = 0.70, turns in the rear head and leaves
    // above it at v = 0.30. Its longest leg, the first one, carries the middle head.
    stream(p, {s.at(0.0, 0.70), s.at(turn, 0.70), s.at(turn, 0.30), s.at(0.0, 0.30)}, kCold);
    label(p, s.at(0.01, 0.74), "tc,in", kCold, Qt::AlignLeft | Qt::AlignTop);
    label(p, s.at(0.01, 0.26), "tc,out", kCold, Qt::AlignLeft | Qt::AlignBottom);
    label(p, s.at(g.headR + 0.01, 0.5), "Wc", kCold, Qt::AlignLeft | Qt::AlignVCenter, true);

    // The hot stream enters at the top, runs down to mid-height, across the shell and out at the
    // bottom.
    stream(p, {s.at(0.36, 0.0), s.at(0.36, 0.5), s.at(0.70, 0.5), s.at(0.70, 1.0)}, kHot);
    label(p, s.at(0.38, 0.0), "th,in", kHot, Qt::AlignLeft | Qt::AlignTop);
    label(p, s.at(0.72, 1.0), "th,out", kHot, Qt::AlignLeft | Qt::AlignBottom);
    label(p, s.at(0.53, 0.48), "Wh", kHot, Qt::AlignHCenter | Qt::AlignBottom, true);
}

// 4: two shell passes (longitudinal baffle), four tube passes.
void drawTwoShellPasses(const Sketch& s) {
    QPainter& p = s.p;
    ShellGeometry g;
    // The shell is taller (0.08 to 0.92) to make room for four tube passes.
    g.top = 0.08;
    g.bottom = 0.92;
    drawShell(s, g);
    // The baffle stops at 0.70, short of the rear sheet at 0.83; the hot stream turns at 0.76 in
    // that gap.
    wallLine(p, s.at(g.sheetL, 0.5), s.at(0.70, 0.5), 3.0); // longitudinal baffle
    // The partitions at 0.71 and 0.29 in the front head and at 0.5 in the rear head separate the
    // cold legs 0.82, 0.60, 0.40 and 0.18. The stream turns at the rear between 0.82 and 0.60, at
    // the front between 0.60 and 0.40, and at the rear again between 0.40 and 0.18.
    wallLine(p, s.at(g.headL, 0.71), s.at(g.sheetL, 0.71)); // pass partitions of the front head
    wallLine(p, s.at(g.headL, 0.29), s.at(g.sheetL, 0.29));
    wallLine(p, s.at(g.sheetR, 0.5), s.at(g.headR, 0.5)); // and of the rear head

    const double turnR = (g.sheetR + g.headR) / 2.0;
    const double turnL = (g.headL + g.sheetL) / 2.0;
    stream(p,
           {s.at(0.0, 0.82), s.at(turnR, 0.82), s.at(turnR, 0.60), s.at(turnL, 0.60), s.at(turnL, 0.40),
            s.at(turnR, 0.40), s.at(turnR, 0.18), s.at(0.0, 0.18)},
           kCold);
    label(p, s.at(0.01, 0.85), "tc,in", kCold, Qt::AlignLeft | Qt::AlignTop);
    label(p, s.at(0.01, 0.15), "tc,out", kCold, Qt::AlignLeft | Qt::AlignBottom);
    label(p, s.at(g.headR + 0.01, 0.5), "Wc", kCold, Qt::AlignLeft | Qt::AlignVCenter, true);

    // The hot stream crosses the shell above the baffle, at 0.29, and comes back below it, at
    // 0.71.
    stream(p,
           {s.at(0.36, 0.0), s.at(0.36, 0.29), s.at(0.76, 0.29), s.at(0.76, 0.71), s.at(0.46, 0.71),
            s.at(0.46, 1.0)},
           kHot);
    label(p, s.at(0.38, 0.0), "th,in", kHot, Qt::AlignLeft | Qt::AlignTop);
    label(p, s.at(0.48, 1.0), "th,out", kHot, Qt::AlignLeft | Qt::AlignBottom);
    label(p, s.at(0.56, 0.27), "Wh", kHot, Qt::AlignHCenter | Qt::AlignBottom, true);
}

// 5 to 8: a square core, the hot fluid across it from left to right, the cold from top to bottom.
// A fluid that flows in channels or tubes is unmixed; one that flows freely across the core is mixed.
void drawCrossFlow(const Sketch& s, bool hotMixed, bool coldMixed) {
    QPainter& p = s.p;
    // The core stays square at the smaller of 40 % of the width or 56 % of the height. For a 200 ×
    // 100 area: min(80, 56) = 56 px.
    const double side = std::min(s.area.width() * 0.40, s.area.height() * 0.56);
    const QRectF core(s.area.center().x() - side / 2.0, s.area.center().y() - side / 2.0, side, side);
    p.fillRect(core, kCoreTint);

    constexpr int kChannels = 7;
    // Seven lines leave eight equal gaps; a 56 px side gives a 7 px pitch.
    const double pitch = side / (kChannels + 1);
    p.save();
    // Both unmixed draws a grid of channels; hot unmixed draws horizontal hot tubes; cold unmixed
    // draws vertical cold tubes. Both mixed leaves the core plain.
    if (!hotMixed && !coldMixed) {
        // plate-fin core: hot channels along x, cold channels along y
        p.setPen(QPen(kHot.lighter(140), 1.0));
        for (int i = 1; i <= kChannels; ++i)
            p.drawLine(QPointF(core.left(), core.top() + i * pitch),
                       QPointF(core.right(), core.top() + i * pitch));
        p.setPen(QPen(kCold.lighter(150), 1.0));
        for (int i = 1; i <= kChannels; ++i)
            p.drawLine(QPointF(core.left() + i * pitch, core.top()),
                       QPointF(core.left() + i * pitch, core.bottom()));
    } else if (!hotMixed) {
        // hot fluid in horizontal tubes, cold fluid across them
        p.setPen(QPen(kHot, 1.0));
        p.setBrush(kHotTint);
        for (int i = 1; i <= 4; ++i) {
            // Four tubes sit at 1/5 to 4/5 of the side; each is 6 px thick and sticks out 3 px
            // past the core.
            const double yc = core.top() + i * side / 5.0;
            p.drawRect(QRectF(core.left() - 3.0, yc - 3.0, side + 6.0, 6.0));
        }
    } else if (!coldMixed) {
        // cold fluid in vertical tubes, hot fluid across them
        p.setPen(QPen(kCold, 1.0));
        p.setBrush(kColdTint);
        for (int i = 1; i <= 4; ++i) {
            const double xc = core.left() + i * side / 5.0;
            p.drawRect(QRectF(xc - 3.0, core.top() - 3.0, 6.0, side + 6.0));
        }
    }
    p.restore();
    p.save();
    p.setPen(QPen(kWall, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(core);
    p.restore();

    // The lead is the free space left of the core minus 6 px, capped at 46 px. For a 200 px width
    // and a 56 px core: min(72 − 6, 46) = 46. The drop is found the same way above the core,
    // capped at 34 px.
    const double lead = std::min(core.left() - s.area.left() - 6.0, 46.0);
    const double drop = std::min(core.top() - s.area.top() - 2.0, 34.0);
    // Each fluid gets two arrows on each side, at 30 % and 70 % of the core; they stop 4 px short
    // of the core edge.
    for (double f : {0.3, 0.7}) {
        const double yy = core.top() + f * side;
        stream(p, {QPointF(core.left() - lead, yy), QPointF(core.left() - 4.0, yy)}, kHot, false);
        stream(p, {QPointF(core.right() + 4.0, yy), QPointF(core.right() + lead, yy)}, kHot, false);
        const double xx = core.left() + f * side;
        stream(p, {QPointF(xx, core.top() - drop), QPointF(xx, core.top() - 4.0)}, kCold, false);
        stream(p, {QPointF(xx, core.bottom() + 4.0), QPointF(xx, core.bottom() + drop)}, kCold, false);
    }
    // The inlet and outlet labels sit just above the upper hot arrow; the mixed/unmixed note hangs
    // below the lower one.
    const double yIn = core.top() + 0.3 * side - 2.0;
    label(p, QPointF(core.left() - lead, yIn), "th,in", kHot, Qt::AlignLeft | Qt::AlignBottom);
    label(p, QPointF(core.right() + lead, yIn), "th,out", kHot, Qt::AlignRight | Qt::AlignBottom);
    label(p, QPointF(core.left() - lead, core.top() + 0.7 * side + 3.0),
          hotMixed ? "Wh\nmixed" : "Wh\nunmixed", kHot, Qt::AlignLeft | Qt::AlignTop, true);

    const double xIn = core.left() + 0.7 * side + 3.0;
    label(p, QPointF(xIn, core.top() - drop), "tc,in", kCold, Qt::AlignLeft | Qt::AlignTop);
    label(p, QPointF(xIn, core.bottom() + drop), "tc,out", kCold, Qt::AlignLeft | Qt::AlignBottom);
    // The cold fluid's mixed/unmixed note sits to the right of the core's top corner.
    label(p, QPointF(core.right() + 4.0, core.top() - 2.0), coldMixed ? "Wc mixed" : "Wc unmixed", kCold,
          Qt::AlignLeft | Qt::AlignBottom, true);
}

} // namespace

QString arrangementName(int arrangement) {
    // A number outside 1 to 8 returns an empty string instead of reading outside the table.
    return valid(arrangement) ? QString::fromLatin1(kArrangements[arrangement - 1].name) : QString();
}

QString arrangementDescription(int arrangement) {
    return valid(arrangement) ? QString::fromLatin1(kArrangements[arrangement - 1].description) : QString();
}

void drawArrangement(QPainter& painter, const QRectF& frame, int arrangement) {
    // An invalid number draws nothing, not even the card.
    if (!valid(arrangement)) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(frame, Qt::white);
    painter.setPen(QPen(kFrameLine, 1.0));
    // The half-pixel inset puts the 1 px frame on pixel centres, so it is drawn sharp inside
    // `frame`.
    painter.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));

    const QRectF inner = frame.adjusted(kMarginPx, kMarginPx - 1.0, -kMarginPx, -kMarginPx);
    QFont title = painter.font();
    title.setPointSizeF(kTitlePt);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(kTitleInk);
    const QString heading = QString("%1.  %2").arg(arrangement).arg(arrangementName(arrangement));
    QRectF used;
    // `used` receives the rectangle the heading actually took, so the description starts below it
    // whatever the font.
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, heading, &used);
    double top = used.bottom();

    QFont note = painter.font();
    note.setPointSizeF(kNotePt);
    note.setBold(false);
    painter.setFont(note);
    painter.setPen(kNoteInk);
    painter.drawText(QRectF(inner.left(), top, inner.width(), inner.bottom() - top),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, arrangementDescription(arrangement),
                     &used);
    // The sketch starts 4 px below the wrapped description.
    top = used.bottom() + 4.0;

    const Sketch sketch{painter, QRectF(inner.left(), top, inner.width(), inner.bottom() - top)};
    switch (arrangement) {
    case 1:
        drawDoublePipe(sketch, false);
        break;
    case 2:
        drawDoublePipe(sketch, true);
        break;
    case 3:
        drawOneShellPass(sketch);
        break;
    case 4:
        drawTwoShellPasses(sketch);
        break;
    case 5:
        drawCrossFlow(sketch, false, false);
        break;
    case 6:
        drawCrossFlow(sketch, true, true);
        break;
    case 7:
        drawCrossFlow(sketch, false, true);
        break;
    case 8:
        drawCrossFlow(sketch, true, false);
        break;
    default:
        break;
    }
    painter.restore();
}

ArrangementPicture::ArrangementPicture(int arrangement, const QString& objectName, QWidget* parent)
    : ClickableChoice(parent), arrangement_(arrangement) {
    setObjectName(objectName);
    // The tooltip reads, for example, "ParallelFlow  single-pass parallel flow".
    setToolTip(QString("%1  %2").arg(arrangementName(arrangement), arrangementDescription(arrangement)));
}

void ArrangementPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole widget rectangle is passed, so the picture stretches with the widget.
    drawArrangement(painter, QRectF(rect()), arrangement_);
    // The focus frame is painted after the schematic, so it lies on top.
    common::paintFocusFrame(this, painter, kFocusFrame);
}

} // namespace orvane
