#pragma once

#include "data/UnDmNotaFiscal.h"
#include "platform/db/DataSet.h"

#include <QHash>
#include <QString>

// The equipment serial numbers of a commercial operation (tab
// "6.Detalhes Técnicos" of the operation form) without widgets, over
// dmNotaFiscal.IBQ_NoSerie: one row of mov_nf_comercio_serie per piece of
// equipment, added, saved and deleted one at a time, each save or delete
// applied and committed at once. Keys come from
// GEN_MOV_NF_COMERCIO_SERIE_ID when a row is added, so two workstations
// adding at the same moment never draw the same key.

namespace commercial {

// What the rules move on the screen. Unset members do nothing.
class TelaSeriesOperacao {
public:
    virtual ~TelaSeriesOperacao() = default;
    // The position label: "2 de 3", "0 de 0".
    virtual void mostraPosicao(const QString& /*texto*/) {}
    virtual void focaEquipamento() {}
    virtual void mostraAbaSeries() {}
};

class SeriesOperacao {
public:
    // Attaches the rules to the module's IBQ_NoSerie while it lives.
    SeriesOperacao(TdmNotaFiscal& dm, TelaSeriesOperacao& tela);
    ~SeriesOperacao();
    SeriesOperacao(const SeriesOperacao&) = delete;
    SeriesOperacao& operator=(const SeriesOperacao&) = delete;

    // The serial numbers of the document (param id_nf_comercio), on the
    // main connection's IBTransaction: the module's dataset.
    platform::db::DataSet& IBQ_NoSerie;

    int iRegistroAtual = 0;
    bool Indica_registro = false;  // an edited row is being posted

    // Opens the document's rows (none for 0) and shows the position.
    void Abre(int idNfComercio);
    void Fecha();
    // iRegistroAtual + " de " + the row count.
    QString posicao() const;
    // "Mover para o equipamento seguinte" / "anterior": a row in edit is
    // saved first; at the last (first) row only the position is shown again.
    void Proximo();
    void Anterior();

    // "Incluir (5)": a row being edited is saved first, then a row is added.
    void Incluir();
    // "Salvar (5)": a new row without equipment is refused with "Informe o
    // Produto".
    void Salvar();
    // "Excluir (5)": after "Excluir este registro ?"; a failure rolls back
    // and the row stays.
    void Excluir();
    // The equipment chosen (RxDBLookupCombo14Change): description, model,
    // serial number and accessories from the product.
    void ProdutoEscolhido(int idProduto);

    bool emEdicao() const;

    // What every action of the tab does first: a row being edited with
    // equipment is saved, one without is dropped.
    void SalvaPendente();
    // "Pesquisar Equipamento": refused outside ABERTO (1) and EM EDIÇÃO (6);
    // the product search for the operation type, and the chosen product
    // becomes the equipment of the current row (the first row of a
    // document without any). Nothing without a document.
    void PesquisaEquipamento(int situacao, int idNatOperacao);
    // "Incluir os equipamentos para rastreamento": one row per unit of each
    // tracked product of the lines (GeraSeriesItens), then the rows are
    // shown from the first, the label giving the count.
    void IncluirEquipamentosRastreados();
    // "Excluir todos os equipamentos": after the confirmation, every row of
    // the document goes (ExcluiSeriesOperacao).
    void ExcluirTodos();

    // The products of the document's lines with their quantities, by name.
    platform::db::DataSet ibqResumoProdutos;
    // Reopens the summary and the rows (AtualizaResumoProdutos).
    void AtualizaResumoProdutos();

    int documento() const { return idNfComercio_; }

private:
    void mostra();
    TelaSeriesOperacao& tela_;
    int idNfComercio_ = 0;
    // The internal codes of the products the rows have shown, read once each.
    QHash<int, QString> codigosProduto_;
};

}  // namespace commercial
