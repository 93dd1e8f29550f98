#pragma once

#include "platform/db/Query.h"
#include "platform/report/RowSource.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

// "Relatório de Composição de Produtos": a product's technical sheet on A4
// portrait: its data and photo, then its components, inputs and services
// with item numbers and quantities (each list's header prints even when
// the list is empty). The caller sets the inputs and previews.
class Tfrmrel_ComposicaoProdutos : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit Tfrmrel_ComposicaoProdutos(QWidget* parent = nullptr);
    ~Tfrmrel_ComposicaoProdutos() override;

    int itCodProduto = 0;
    QString itNomeProduto;
    QString itCdInternoProduto;
    QString itCdNFProduto;

    // Reopens the product and its lists; loads the photo.
    void AbreConsultas();

    platform::report::Element* lblNomeProduto = nullptr;
    platform::report::Element* lblCodigoInterno = nullptr;
    platform::report::Element* imgFoto = nullptr;

private:
    void CarregaFotoProduto();

    platform::db::Query QrProduto;
    platform::db::Query QrMateriaPrima;
    platform::db::Query QrInsumo;
    platform::db::Query QrServico;
    std::unique_ptr<platform::report::QueryRowSource> produto_, materias_, insumos_, servicos_;
    std::unique_ptr<platform::report::MemoryRowSource> cabecalho_[3];
    std::unique_ptr<platform::report::MemoryRowSource> foto_;
};
