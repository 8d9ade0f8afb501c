/*
 * Builds the flow-arrangement window inside the main frame: a heading, then eight clickable
 * arrangement pictures laid out from a table in two rows of four, and a hidden box. Each picture
 * row carries its arrangement number as data. makePicture wires that picture's click to
 * pictureClick with the same number, which hands it to openGeneralProblemList. The heading table
 * and the picture table are built in two passes over one look, so only the heading gets the
 * 12-point bold font.
 */
#include "form5_flow_arrangement.h"

#include "common/ui/modal.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_table.h"
#include "orvane/navigation.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/mdiform1_main_frame.h"

#include <array>

namespace orvane {

namespace {

// Pictures in two rows of four; row 2 is taller (the cross-flow cores).
constexpr std::array<int, 4> kColumnXTwips{120, 3720, 7320, 10920};
// Each picture column starts 3600 twips after the one before it, leaving 45 twips between
// 3645-wide pictures.
constexpr int kPictureWidthTwips = 3645;
constexpr int kRow1YTwips = 720;
constexpr int kRow1HeightTwips = 2355;
constexpr int kRow2YTwips = 3000;
constexpr int kRow2HeightTwips = 3225;
constexpr int kMarginTwips = 120;
// The right edge of the fourth column plus a margin: 10920 + 3645 + 120 = 14685 twips; the height
// below is 3000 + 3225 + 120 = 6345.
constexpr int kClientWidthTwips = 10920 + kPictureWidthTwips + kMarginTwips;
constexpr int kClientHeightTwips = kRow2YTwips + kRow2HeightTwips + kMarginTwips;

using Row = common::Control<Form5, int, orvane::ArrangementPicture*>;
using common::ControlKind;
using common::row;

// The lambda copies arrangement, so each picture reports its own number. The window is the
// connection's context object, so Qt drops the connection when the window is destroyed.
QWidget* makePicture(Form5& window, const int& arrangement, QWidget* parent) {
    auto* picture = new orvane::ArrangementPicture(arrangement, QString(), parent);
    QObject::connect(picture, &orvane::ArrangementPicture::clicked, &window,
                     [&window, arrangement] { window.pictureClick(arrangement); });
    return picture;
}

inline const auto kHeading = std::to_array<Row>({
    common::aligned(
        row(KEPT(Form5, Label6), ControlKind::Label, "Flow Arrangement Selection", {120, 150, 7000, 420}),
        Qt::AlignLeft | Qt::AlignVCenter),
});

// Arrangements 1..4 take row 1 and 5..8 take row 2; the column is (arrangement - 1) % 4. Example:
// arrangement 6 gives column 1, so x 3720, y 3000, height 3225.
constexpr Row pictureRow(common::Kept<Form5, orvane::ArrangementPicture> kept, int arrangement) {
    const bool firstRow = arrangement <= 4;
    return {.member = kept.member,
            .kind = ControlKind::Made,
            .name = kept.name,
            .place = {kColumnXTwips[static_cast<size_t>((arrangement - 1) % 4)],
                      firstRow ? kRow1YTwips : kRow2YTwips, kPictureWidthTwips,
                      firstRow ? kRow1HeightTwips : kRow2HeightTwips},
            .data = arrangement,
            .make = &makePicture};
}

// FlowArrangement 1..8 in reading order; then the hidden FlowArrangement box.
inline const auto kPictures = std::to_array<Row>({
    pictureRow(KEPT(Form5, Image1), 1),
    pictureRow(KEPT(Form5, Image2), 2),
    pictureRow(KEPT(Form5, Image3), 3),
    pictureRow(KEPT(Form5, Image4), 4),
    pictureRow(KEPT(Form5, Image5), 5),
    pictureRow(KEPT(Form5, Image6), 6),
    pictureRow(KEPT(Form5, Image7), 7),
    pictureRow(KEPT(Form5, Image8), 8),
    common::hidden(row(KEPT(Form5, Text1), ControlKind::Box, "", {})),
});
} // namespace

Form5::Form5(QWidget* parent) : common::FrameChild("Form5", "Flow Arrangement Selection", parent) {

    auto* client = new QWidget(this);
    client->setObjectName("Form5Client");
    client->setFixedSize(common::twipsToPx(kClientWidthTwips), common::twipsToPx(kClientHeightTwips));

    // One look serves both passes: first the 12-point bold heading font, then the client's own
    // font for the pictures and the hidden box.
    common::ControlLook look;
    look.font = common::fontWith(client->font(), 12, true);
    common::buildControlsIn<Form5, int, orvane::ArrangementPicture*>(*this, *client,
                                                                     std::span<const Row>(kHeading), look);
    look.font = client->font();
    common::buildControlsIn<Form5, int, orvane::ArrangementPicture*>(*this, *client,
                                                                     std::span<const Row>(kPictures), look);

    placeIn(mdiForm1(), client);
    move(0, 0); // Load: the top left corner of the frame's client area
}

// The number is the one copied into the picture's click connection, 1..8 as the table gives it.
void Form5::pictureClick(int arrangement) {
    openGeneralProblemList(*this, arrangement);
}

} // namespace orvane
