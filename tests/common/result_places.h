// A result row of an engine and the place of its control in the window joined: the caption a
// window sets beside a result's control must name the quantity that the engine's row writes there,
// so a row that sends a quantity to its neighbour's label is caught by name, not by a worked value.
// The places come from the window's own place rows where a test can read them (Orvane's), or from
// the window's widgets as the user sees them: the caption on the left of a control's line and the
// heading above its column.
#pragma once

#include "common/core/result_table.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_table.h"
#include "tests/common/window_shows.h"

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace testsupport {

// A control of a window's place rows and the caption that names it there.
struct CaptionPlace {
    CaptionPlace(std::string_view name, std::string_view text) : control(name), caption(text) {}
    std::string control; // "Label15"
    std::string caption; // "Q  [kW] ="
};

// The caption that names a quantity of an engine's result struct. A quantity a window shows in two
// places has a row for each.
template <class Result> struct QuantityCaption {
    double Result::*value;
    std::string caption;
};

// One line for each result row whose control has no place row, whose quantity has no caption, or
// whose control stands beside the caption of another quantity; empty when every row is in place.
template <class Result>
QStringList misplacedResults(std::type_identity_t<std::span<const common::ResultRow<Result>>> rows,
                             const std::vector<CaptionPlace>& places,
                             const std::vector<QuantityCaption<Result>>& captions) {
    const auto text = [](std::string_view s) {
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    };
    QStringList misplaced;
    for (const common::ResultRow<Result>& row : rows) {
        const auto place = std::ranges::find(places, row.control, &CaptionPlace::control);
        const auto named = std::ranges::find(captions, row.value, &QuantityCaption<Result>::value);
        const auto namesPlace = [&](const QuantityCaption<Result>& c) {
            return c.value == row.value && c.caption == place->caption; // asked only of a found place
        };
        if (place == places.end())
            misplaced << text(row.control) + ": no place row";
        else if (named == captions.end())
            misplaced << text(row.control) + ": a quantity without a caption";
        else if (std::ranges::none_of(captions, namesPlace))
            misplaced << text(row.control) + " writes the quantity of \"" + text(named->caption) +
                             "\" beside " +
                             (place->caption.empty() ? QString("no caption")
                                                     : "\"" + text(place->caption) + "\"");
    }
    return misplaced;
}

// A caption as the user reads it: a shown label that is not a result label.
inline bool isShownCaption(const QObject* object) {
    const auto* label = qobject_cast<const QLabel*>(object);
    return label && !qobject_cast<const common::FittingLabel*>(label) && !label->isHidden();
}

// The caption on the left of `control` on its line, in the same frame: the nearest whose height
// spans the control's middle, past any result label or box between them; empty when none stands there.
inline QString captionBeside(const QWidget& control) {
    const QRect at = control.geometry();
    const QLabel* nearest = nullptr;
    for (const QObject* child : control.parentWidget()->children()) {
        if (child == &control || !isShownCaption(child)) continue;
        const auto* label = static_cast<const QLabel*>(child);
        const QRect g = label->geometry();
        if (g.right() >= at.left() || g.top() > at.center().y() || g.bottom() < at.center().y()) continue;
        if (!nearest || g.right() > nearest->geometry().right()) nearest = label;
    }
    return nearest ? nearest->text() : QString();
}

// The heading above `control` in its column, in the same frame: the nearest caption above whose
// width spans the control's middle; empty when none stands there.
inline QString headingAbove(const QWidget& control) {
    const QRect at = control.geometry();
    const QLabel* nearest = nullptr;
    for (const QObject* child : control.parentWidget()->children()) {
        if (child == &control || !isShownCaption(child)) continue;
        const auto* label = static_cast<const QLabel*>(child);
        const QRect g = label->geometry();
        if (g.bottom() >= at.top() || g.left() > at.center().x() || g.right() < at.center().x()) continue;
        if (!nearest || g.bottom() > nearest->geometry().bottom()) nearest = label;
    }
    return nearest ? nearest->text() : QString();
}

// A cell of a grid as the user finds it: the heading above its column and the caption on the left
// of its line, "Tsurface [oC] / Heat Loss (tins1) [W]"; a control under no heading gives its caption
// alone.
inline QString headingAndCaption(const QWidget& control) {
    const QString heading = headingAbove(control);
    const QString caption = captionBeside(control);
    if (heading.isEmpty()) return caption;
    if (caption.isEmpty()) return heading;
    return heading + " / " + caption;
}

// The place headingAndCaption gives a control under `heading` on the line of `caption`.
inline std::string inColumn(std::string_view heading, std::string_view caption) {
    return std::string(heading) + " / " + std::string(caption);
}

// The place of each control `rows` name as the window shows it, the control taken from the window's
// index of its controls and its place read by `captionOf`; a control the index lacks has no place.
template <class Rows>
std::vector<CaptionPlace> shownPlaces(const Rows& rows, const common::ControlIndex& controls,
                                      QString (*captionOf)(const QWidget&) = &headingAndCaption) {
    std::vector<CaptionPlace> places;
    for (const auto& row : rows)
        if (const QWidget* control = common::controlOf(controls, row.control))
            places.push_back({row.control, captionOf(*control).toStdString()});
    return places;
}

// The same for a window that keeps no index: its own control of each name (ownControl).
template <class Rows>
std::vector<CaptionPlace> shownPlaces(const Rows& rows, const QWidget& window,
                                      QString (*captionOf)(const QWidget&) = &headingAndCaption) {
    std::vector<CaptionPlace> places;
    for (const auto& row : rows) {
        const QString name =
            QString::fromUtf8(row.control.data(), static_cast<qsizetype>(row.control.size()));
        if (const QWidget* control = ownControl(window, name))
            places.push_back({row.control, captionOf(*control).toStdString()});
    }
    return places;
}

} // namespace testsupport
