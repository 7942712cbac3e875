#include "platform/qt/segmentedpeer.h"

#include <QPushButton>
#include <QString>
#include <memory>

#include "platform/qt/controlpeer.h"
#include "platform/qt/frameworkcall.h"
#include "platform/ui/segmentedcontrol.h"

namespace platform::qt {

namespace {

class SegmentedControlPeer : public ControlPeer {
public:
    SegmentedControlPeer(SegmentedControl& control, QWidget* widget)
        : ControlPeer(control, widget), m_segmented(control) {}

protected:
    void Update(Change what, int, int) override {
        if (what == Change::Children) {
            showSegments();
        } else if (what == Change::Bounds) {
            for (QPushButton* segment : segments()) {
                segment->resize(segment->width(), m_segmented.Height());
            }
        }
    }

private:
    QList<QPushButton*> segments() const {
        return m_widget->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    }

    // Segments are few and change only while the control is set up: they are made anew.
    void showSegments() {
        qDeleteAll(segments());
        const auto items = m_segmented.Items();
        const std::weak_ptr<SegmentedControl> weak = WeakRef(m_segmented);
        int left = 0;
        for (int32_t index = 0; index < items->Count(); ++index) {
            const auto item = items->Item(index);
            const QString title = QString::fromStdString(item->Title());
            auto* segment = new QPushButton(title, m_widget);
            segment->setAutoDefault(false);
            segment->setGeometry(left, 0, item->Width(), m_segmented.Height());
            segment->show();
            left += item->Width();
            QObject::connect(segment, &QPushButton::clicked, segment, [weak, index] {
                CallFramework(weak, [index](SegmentedControl& c) { c.Press(index); });
            });
        }
    }

    SegmentedControl& m_segmented;
};

}  // namespace

QWidget* CreateSegmentedControlPeer(SegmentedControl& control, QWidget* content) {
    return AttachPeer<SegmentedControlPeer>(control, new QWidget(content));
}

}  // namespace platform::qt
