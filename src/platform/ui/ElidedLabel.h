#pragma once

#include <QLabel>

namespace platform::ui {

// A one-line label that never asks for more width than it is given: a text
// longer than its room ends in "…" (the whole text in its tooltip), so a
// growing caption never widens the window that holds it.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as drawn in the present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

}  // namespace platform::ui
