// Flow-arrangement window: the eight arrangement pictures; a picture sets FlowArrangement and
// opens the general problem list.
#pragma once

#include "common/ui/single_window.h"
#include "orvane/solver/arrangement_pictures.h"

#include <QLabel>
#include <QLineEdit>

namespace orvane {

class Form5 : public common::FrameChild {
    Q_OBJECT
  public:
    // Created inside the main frame, at the top left of its client area.
    explicit Form5(QWidget* parent = nullptr);

    // Picture N (1..8): FlowArrangement N, then the general problem list, modal.
    void pictureClick(int arrangement);

    QLabel* Label6 = nullptr; // heading
    orvane::ArrangementPicture* Image1 = nullptr;
    orvane::ArrangementPicture* Image2 = nullptr;
    orvane::ArrangementPicture* Image3 = nullptr;
    orvane::ArrangementPicture* Image4 = nullptr;
    orvane::ArrangementPicture* Image5 = nullptr;
    orvane::ArrangementPicture* Image6 = nullptr;
    orvane::ArrangementPicture* Image7 = nullptr;
    orvane::ArrangementPicture* Image8 = nullptr;
    QLineEdit* Text1 = nullptr; // FlowArrangement "1".."8" (hidden)
};

} // namespace orvane
