#include "form5_flow_arrangement.h"

#include "common/ui/modal.h"
#include "common/ui/window_kit.h"
#include "orvane/navigation.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/mdiform1_main_frame.h"

#include <array>

namespace orvane {

namespace {

using common::twipsRect;

// Pictures in two rows of four; row 2 is taller (the cross-flow cores).
constexpr std::array<int, 4> kColumnXTwips{120, 3720, 7320, 10920};
constexpr int kPictureWidthTwips = 3645;
constexpr int kRow1YTwips = 720;
constexpr int kRow1HeightTwips = 2355;
constexpr int kRow2YTwips = 3000;
constexpr int kRow2HeightTwips = 3225;
constexpr int kMarginTwips = 120;
constexpr int kClientWidthTwips = 10920 + kPictureWidthTwips + kMarginTwips;
constexpr int kClientHeightTwips = kRow2YTwips + kRow2HeightTwips + kMarginTwips;
} // namespace

Form5::Form5(QWidget* parent) : common::FrameChild("Form5", "Flow Arrangement Selection", parent) {

    auto* client = new QWidget(this);
    client->setObjectName("Form5Client");
    client->setFixedSize(common::twipsToPx(kClientWidthTwips), common::twipsToPx(kClientHeightTwips));

    Label6 = new QLabel("Flow Arrangement Selection", client);
    Label6->setObjectName("Label6");
    QFont heading = Label6->font();
    heading.setPointSize(12);
    heading.setBold(true);
    Label6->setFont(heading);
    Label6->setGeometry(twipsRect(120, 150, 7000, 420));

    const std::array<orvane::ArrangementPicture**, orvane::kFlowArrangementCount> images{
        &Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8};
    for (int i = 0; i < orvane::kFlowArrangementCount; ++i) {
        const int n = i + 1;
        auto* picture = new orvane::ArrangementPicture(n, QString("Image%1").arg(n), client);
        const bool firstRow = i < 4;
        picture->setGeometry(twipsRect(kColumnXTwips[static_cast<size_t>(i % 4)],
                                       firstRow ? kRow1YTwips : kRow2YTwips, kPictureWidthTwips,
                                       firstRow ? kRow1HeightTwips : kRow2HeightTwips));
        connect(picture, &orvane::ArrangementPicture::clicked, this, [this, n] { pictureClick(n); });
        *images[static_cast<size_t>(i)] = picture;
    }

    Text1 = new QLineEdit(client);
    Text1->setObjectName("Text1");
    Text1->hide();

    placeIn(mdiForm1(), client);
    move(0, 0); // Load: the top left corner of the frame's client area
}

void Form5::pictureClick(int arrangement) {
    openGeneralProblemList(*this, arrangement);
}

} // namespace orvane
