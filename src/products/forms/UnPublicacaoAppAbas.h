#pragma once

#include <QObject>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace platform::db {
class DataSource;
}

// The sales-force app buttons of the product register: "Atualizar no APP"
// and "Excluir no APP" on tab B, the stock and expected entries to publish
// with their buttons on sub-tab 5F.
class TfraPublicacaoAppProduto : public QObject {
    Q_OBJECT
public:
    // salva: saves a pending edit (aborts when refused); atualiza: reads the
    // record again.
    TfraPublicacaoAppProduto(QWidget* acoes, QWidget* controle, platform::db::DataSource* fonte, std::function<void()> salva,
                             std::function<void()> atualiza, QObject* parent);

    // The stock and text to publish (5F in view), the panels and the state
    // of "Excluir no APP".
    void mostra(bool controleEmVista, const QString& estoquePainel);
    void CalculaEstoqueApp(const QString& estoquePainel);
    void AtualizaEntradaPrevistaApp();

    QPushButton* btnAtualizarApp = nullptr;
    QPushButton* btnExcluirApp = nullptr;
    QPushButton* btnAtualizarEstoque = nullptr;
    QPushButton* btnAtualizarEntradas = nullptr;
    QLineEdit* edtNovoEstoque = nullptr;
    QLineEdit* edtRetornoEstoque = nullptr;
    QPlainTextEdit* memNovasEntradas = nullptr;
    QPlainTextEdit* memEntradasPublicadas = nullptr;
    QLineEdit* edtRetornoEntradas = nullptr;

private:
    int idProduto() const;
    void estadoExcluir();
    void mostraPaineis();
    void defineCampo(const QString& coluna, const QVariant& valor);
    platform::db::DataSource* fonte_;
    std::function<void()> salva_, atualiza_;
};
