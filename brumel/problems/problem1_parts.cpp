#include "brumel/problems/problem1_parts.h"

#include "brumel/problems/problem_window.h"
#include "common/ui/messages.h"
#include "common/ui/window_kit.h"

#include <QLineEdit>

namespace brumel {

namespace {

constexpr int kLeftTwips = 120;
constexpr int kFirstRowTopTwips = 360;
constexpr int kRowPitchTwips = 420;
constexpr int kRowHeightTwips = 315;
constexpr int kLabelWidthTwips = 1080;
constexpr int kGapTwips = 60;

} // namespace

QRect pixels(const QRect& twips) {
    return common::twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

QGroupBox* buildResultFrame(QWidget* parent, const QString& objectName, const QString& title,
                            const QRect& placeTwips, const std::vector<ResultRow>& rows,
                            int captionWidthTwips, int columnPitchTwips) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(objectName);
    frame->setGeometry(pixels(placeTwips));
    for (const ResultRow& r : rows) {
        const int left = kLeftTwips + r.column * columnPitchTwips;
        const int top = kFirstRowTopTwips + r.row * kRowPitchTwips;
        QLabel* caption =
            common::makeCaption(frame, QString::fromUtf8(r.caption),
                                common::twipsRect(left, top, captionWidthTwips, kRowHeightTwips),
                                Qt::AlignLeft | Qt::AlignVCenter);
        caption->setObjectName(QString(r.name) + "Caption");
        common::makeResultLabel(
            frame, r.name,
            common::twipsRect(left + captionWidthTwips + kGapTwips, top, kLabelWidthTwips, kRowHeightTwips));
    }
    return frame;
}

QLabel* addCaptionLabel(QWidget* parent, const QString& objectName, const QString& text,
                        const QRect& placeTwips) {
    QLabel* label = common::makeCaption(parent, text, pixels(placeTwips), Qt::AlignLeft | Qt::AlignVCenter);
    label->setObjectName(objectName);
    return label;
}

bool requireAllFields(const std::vector<QLineEdit*>& fields) {
    for (const QLineEdit* f : fields) {
        if (f->text().isEmpty()) {
            common::showMessage(kAllFieldsMessage, kMissingDataTitle, common::MsgIcon::Exclamation);
            return false;
        }
    }
    return true;
}

void refuseNoSolution(ProblemWindow& window) {
    window.disableNextProblem();
    common::showMessage(kNoSolutionMessage, QStringLiteral("Error"), common::MsgIcon::Critical);
}

} // namespace brumel
