#pragma once

#include "products/UnFotoAnexoProduto.h"

#include <QDialog>
#include <QObject>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

namespace platform::db {
class DataSource;
}

// The product's photo and attached document (tab 9) and its protective
// equipment and risk signs (sub-tab 2C), placed on the register's pages.
class TfraFotoAnexoProduto : public QObject {
    Q_OBJECT
public:
    // anexos: the page of tab 9; riscos: sub-tab 2C; fonte: the register's
    // product data source.
    TfraFotoAnexoProduto(QWidget* anexos, QWidget* riscos, platform::db::DataSource* fonte, QObject* parent);

    // The photo and both lists follow the current product.
    void mostra();
    // True when the current product has a code and its photo file exists.
    bool ExibeFoto() const;
    // "Mostrar Foto": the viewer, modally, when there is a photo.
    void MostrarFoto();
    // Writes the picture chosen as the product's photo and shows it.
    void IncluiFoto(const QString& arquivo);
    void ConsultaAnexo();
    void SelecionaAnexo(const QString& arquivo);
    void pc_AtualizarGridSinalizacaoRiscoProduto();
    void pc_AtualizarGridEPIProduto();
    void ExcluiItem(products::TipoRisco tipo);

    QLabel* imgFoto = nullptr;
    QPushButton* btnIncluirFoto = nullptr;
    QPushButton* btnMostrarFotoAnexo = nullptr;
    QPushButton* btnSelecionarAnexo = nullptr;
    QPushButton* btnConsultarAnexo = nullptr;
    QTableWidget* grdRiscos = nullptr;
    QTableWidget* grdEPIs = nullptr;
    QLabel* imgRisco = nullptr;
    QLabel* imgEPI = nullptr;
    QPushButton* btnIncluirRisco = nullptr;
    QPushButton* btnExcluirRisco = nullptr;
    QPushButton* btnIncluirEPI = nullptr;
    QPushButton* btnExcluirEPI = nullptr;

private:
    int idProduto() const;
    QString codigo() const;
    void atualizaLista(products::TipoRisco tipo);
    platform::db::DataSource* fonte_;
    bool exibeImagem_ = false;
};

// "Foto do Produto": the photo of a product code, the window sized to it.
class TfrmFotoProduto : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFotoProduto(QWidget* parent = nullptr);
    // Shows the code's photo; without a code the window stays empty.
    void mostra(const QString& codigo);
    QLabel* imgFoto = nullptr;
};

// Adds a protective equipment item or a risk sign to a product: the items
// not linked yet, one chosen.
class TfrmIncluirRiscoProduto : public QDialog {
    Q_OBJECT
public:
    TfrmIncluirRiscoProduto(products::TipoRisco tipo, int idProduto, QWidget* parent = nullptr);
    QListWidget* lstItens = nullptr;
    QPushButton* btnIncluir = nullptr;
    void incluir();

private:
    products::TipoRisco tipo_;
    int idProduto_;
};
