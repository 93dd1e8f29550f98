#pragma once

#include "shell/forms/UnFormPadrao.h"

class QFrame;
class QPushButton;
class QWidget;

// What the two parameter dialogs share: a small fixed dialog with a bottom
// panel holding a line, the confirm button (bound by each descendant) and
// "&Fechar"; the rights check as it shows, the window memory "Ficha" in the
// program ini, the toolbar hidden while it is active, Esc to close.
class TfrmParametroPadrao : public TfrmFormPadrao {
    Q_OBJECT
public:
    QWidget* Panel1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnFechar = nullptr;

    // "Ficha" = top, left, height and width of the window.
    void GravaCFG(int pagina = 0) override;
    void LeCFG(int pagina = 0) override;

public slots:
    void btnFecharClick();

protected:
    enum class Tipo { Relatorio, Processamento };
    TfrmParametroPadrao(Tipo tipo, QWidget* parent);

    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;

    // The area above the bottom panel, where a descendant lays out its
    // parameters.
    QWidget* areaParametros() const { return area_; }

private:
    // Another screen that keeps the toolbar when this one closes: a
    // register, a form outside the framework, or a dialog of the same kind.
    bool mantemBarra(QWidget* outra) const;

    Tipo tipo_;
    QWidget* area_ = nullptr;
};
