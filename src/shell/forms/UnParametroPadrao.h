#pragma once

#include "shell/forms/UnFormPadrao.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QProgressBar;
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

    // "Aguarde...": a label and a gauge on the bottom panel's line, before
    // the buttons, hidden until a run shows them. Made by criaAguarde.
    QLabel* lblAguarde = nullptr;
    QProgressBar* Gauge1 = nullptr;

    // While it lives the label and the gauge show; they hide as it goes,
    // however the run ends.
    class Aguardando {
    public:
        explicit Aguardando(TfrmParametroPadrao* form) : form_(form) {}
        Aguardando(Aguardando&& outro) noexcept : form_(outro.form_) { outro.form_ = nullptr; }
        Aguardando(const Aguardando&) = delete;
        Aguardando& operator=(const Aguardando&) = delete;
        Aguardando& operator=(Aguardando&&) = delete;
        ~Aguardando();

    private:
        TfrmParametroPadrao* form_;
    };
    // Shows the label and the gauge at `valor` of `maximo` (a maximum of 0:
    // a busy gauge), painted at once, until the guard goes.
    [[nodiscard]] Aguardando mostraAguarde(int maximo = 100, int valor = 0);
    // The same without a guard, for a run whose guard was made before.
    void exibeAguarde(int maximo = 100, int valor = 0);
    // Moves the gauge to `feitos` of `total` (at least 1) and lets the screen
    // repaint, the user's input left waiting.
    void progressoAguarde(int feitos, int total);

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
    // Makes the "Aguarde..." label (with `texto`) and its gauge.
    void criaAguarde(const QString& texto = QStringLiteral("Aguarde..."));

private:
    // Another screen that keeps the toolbar when this one closes: a
    // register, a form outside the framework, or a dialog of the same kind.
    bool mantemBarra(QWidget* outra) const;

    Tipo tipo_;
    QWidget* area_ = nullptr;
    QHBoxLayout* linhaBotoes_ = nullptr;
};
