#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// "Aguarde ...": a small notice shown without blocking while a long step
// runs on the user-interface thread (a workbook written, a download), with
// a busy bar for an animation. The step repaints it; it closes with its
// owner's scope however the step ends.
class TfrmAguarde : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAguarde(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QProgressBar* Animate1 = nullptr;

    // Shows the notice and paints it at once.
    void Mostra(const QString& texto = QString());
};
