#include "commercial/UnSeriesOperacao.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "commercial/UnManutencaoOperacao.h"

#include <QScopeGuard>
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shared/UnValoresProduto.h"

namespace commercial {

using platform::db::DataSet;
using platform::db::DataSetState;

SeriesOperacao::SeriesOperacao(TdmNotaFiscal& dm, TelaSeriesOperacao& tela)
    : IBQ_NoSerie(dm.IBQ_NoSerie),
      ibqResumoProdutos(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      tela_(tela)
{
    ibqResumoProdutos.objectName = QStringLiteral("ibqResumoProdutos");
    ibqResumoProdutos.setSql(QStringLiteral(" select b.cd_produto, b.nm_produto, a.qt_produto  from mov_nf_comercio_item a "
                                            "inner join cad_produto b on (b.id_produto = a.id_produto) "
                                            "where a.id_nf_comercio = :id_nf_comercio order by b.nm_produto "));
    dm.DeclaraCampos();
    IBQ_NoSerie.AfterInsert = [this](DataSet& ds) { ds.setFieldValue(QStringLiteral("ID_NF_COMERCIO"), idNfComercio_); };
    IBQ_NoSerie.AfterScroll = [this](DataSet& ds) {
        if (Indica_registro)
            return;
        iRegistroAtual = ds.isEmpty() ? 0 : 1;
        mostra();
    };
    // lkCD_Produto: the row's product by its internal code.
    IBQ_NoSerie.OnCalcFields = [this](DataSet& ds) {
        const int produto = ds.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
        if (produto <= 0)
            return;
        auto codigo = codigosProduto_.find(produto);
        if (codigo == codigosProduto_.end())
            codigo = codigosProduto_.insert(
                produto, platform::db::scalarOr<QString>(shared::mainConnection().IBTransaction,
                                                         QStringLiteral("select cd_produto from cad_produto where id_produto = :id"),
                                                         {{QStringLiteral("id"), produto}}, QString()));
        ds.setFieldValue(QStringLiteral("lkCD_Produto"), codigo.value());
    };
}

SeriesOperacao::~SeriesOperacao()
{
    if (emEdicao())
        IBQ_NoSerie.cancel();
    IBQ_NoSerie.close();
    IBQ_NoSerie.AfterInsert = nullptr;
    IBQ_NoSerie.AfterScroll = nullptr;
    IBQ_NoSerie.OnCalcFields = nullptr;
}

bool SeriesOperacao::emEdicao() const
{
    return IBQ_NoSerie.state() == DataSetState::Edit || IBQ_NoSerie.state() == DataSetState::Insert;
}

QString SeriesOperacao::posicao() const
{
    const int linhas = IBQ_NoSerie.active() ? IBQ_NoSerie.recordCount() : 0;
    return QString::number(iRegistroAtual) + QStringLiteral(" de ") + QString::number(linhas);
}

void SeriesOperacao::mostra() { tela_.mostraPosicao(posicao()); }

void SeriesOperacao::Proximo()
{
    Indica_registro = true;
    const auto fim = qScopeGuard([this] { Indica_registro = false; });
    if (emEdicao())
        Salvar();
    if (IBQ_NoSerie.active() && IBQ_NoSerie.recordCount() > iRegistroAtual) {
        IBQ_NoSerie.next();
        ++iRegistroAtual;
    }
    mostra();
}

void SeriesOperacao::Anterior()
{
    Indica_registro = true;
    const auto fim = qScopeGuard([this] { Indica_registro = false; });
    if (emEdicao())
        Salvar();
    if (IBQ_NoSerie.active() && iRegistroAtual > 1) {
        IBQ_NoSerie.prior();
        --iRegistroAtual;
    }
    mostra();
}

void SeriesOperacao::Abre(int idNfComercio)
{
    idNfComercio_ = idNfComercio;
    IBQ_NoSerie.close();
    if (idNfComercio <= 0) {
        iRegistroAtual = 0;
        mostra();
        return;
    }
    IBQ_NoSerie.setParam(QStringLiteral("id_nf_comercio"), idNfComercio);
    IBQ_NoSerie.open();
    IBQ_NoSerie.fetchAll();
    iRegistroAtual = IBQ_NoSerie.isEmpty() ? 0 : 1;
    mostra();
}

void SeriesOperacao::Fecha()
{
    if (emEdicao())
        IBQ_NoSerie.cancel();
    IBQ_NoSerie.close();
    idNfComercio_ = 0;
    iRegistroAtual = 0;
    mostra();
}

void SeriesOperacao::Incluir()
{
    if (emEdicao())
        Salvar();
    if (!IBQ_NoSerie.active() || idNfComercio_ <= 0)
        throw platform::SilentAbort();
    IBQ_NoSerie.append();
    tela_.focaEquipamento();
}

void SeriesOperacao::Salvar()
{
    DataSet& ds = IBQ_NoSerie;
    // 1.
    if (!emEdicao())
        throw platform::SilentAbort();
    const bool temProduto = ds.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger() != 0;
    // 3. an edited row without equipment stays in edit
    if (!temProduto) {
        if (ds.state() == DataSetState::Insert) {
            platform::ui::showInfo(QStringLiteral("Informe o Produto"));
            tela_.mostraAbaSeries();
            tela_.focaEquipamento();
            throw platform::SilentAbort();
        }
        return;
    }
    // 2.
    const bool inserindo = ds.state() == DataSetState::Insert;
    auto& tr = shared::mainConnection().IBTransaction;
    Indica_registro = !inserindo;
    try {
        ds.post();
        ds.applyUpdates();
        tr.commitWork();
    } catch (...) {
        Indica_registro = false;
        throw;
    }
    Indica_registro = false;
    if (inserindo)
        iRegistroAtual = ds.recordCount();
    mostra();
}

void SeriesOperacao::Excluir()
{
    DataSet& ds = IBQ_NoSerie;
    if (!ds.active() || (ds.isEmpty() && ds.state() != DataSetState::Insert))
        return;
    if (ds.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger() == 0)
        return;
    if (!platform::ui::askYesNo(QStringLiteral("Excluir este registro ?"), platform::ui::No))
        return;
    auto& tr = shared::mainConnection().IBTransaction;
    try {
        if (ds.state() == DataSetState::Insert) {
            ds.cancel();
        } else {
            if (ds.state() == DataSetState::Edit)
                ds.cancel();
            ds.remove();
            ds.applyUpdates();
            tr.commitWork();
        }
    } catch (...) {
        // The row comes back as stored.
        tr.rollbackRetaining();
        Abre(idNfComercio_);
        throw;
    }
    iRegistroAtual = ds.isEmpty() ? 0 : 1;
    mostra();
}

void SeriesOperacao::ProdutoEscolhido(int idProduto)
{
    DataSet& ds = IBQ_NoSerie;
    if (idProduto <= 0 || !ds.active())
        return;
    const platform::db::Rows q =
        firstRow(shared::mainConnection().IBTransaction,
                 QStringLiteral("select nm_produto_reduzido, no_registro, ds_composicao from cad_produto where id_produto = :id"),
                 {{"id", idProduto}});
    if (q.eof())
        return;
    // The equipment chosen puts the row in edit: a stored row given another
    // equipment takes its description too.
    if (!emEdicao())
        ds.edit();
    ds.setFieldValue(QStringLiteral("ID_PRODUTO"), idProduto);
    ds.setFieldValue(QStringLiteral("DS_PRODUTO"), RetornaDescricaoProdutoNF(idProduto).left(120));
    ds.setFieldValue(QStringLiteral("NM_MODELO"), q["nm_produto_reduzido"].asString().left(20));
    ds.setFieldValue(QStringLiteral("NO_SERIE"), q["no_registro"].asString().left(20));
    ds.setFieldValue(QStringLiteral("DS_ACESSORIOS"), q["ds_composicao"].asString().left(80));
}

void SeriesOperacao::SalvaPendente()
{
    if (!emEdicao())
        return;
    if (IBQ_NoSerie.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger() != 0)
        Salvar();
    else
        IBQ_NoSerie.cancel();
}

void SeriesOperacao::PesquisaEquipamento(int situacao, int idNatOperacao)
{
    if (idNfComercio_ <= 0)
        return;
    SalvaPendente();
    if (situacao != 1 && situacao != 6) {
        platform::ui::showWarning(QStringLiteral("Para incluir um equipamento é necessário que o documento da operação "
                                                 "comercial esteja com a situação ABERTO ou EM EDIÇÃO."));
        throw platform::SilentAbort();
    }
    const int produto = SelecionaProduto(false, false, idNatOperacao);
    if (produto <= 0)
        return;
    if (!IBQ_NoSerie.active())
        Abre(idNfComercio_);
    if (!emEdicao() && IBQ_NoSerie.isEmpty())
        IBQ_NoSerie.append();
    ProdutoEscolhido(produto);
    tela_.focaEquipamento();
}

void SeriesOperacao::IncluirEquipamentosRastreados()
{
    if (idNfComercio_ <= 0)
        return;
    SalvaPendente();
    GeraSeriesItens(idNfComercio_);
    Abre(idNfComercio_);
    // Reopened on the first row; the label gives the count.
    iRegistroAtual = IBQ_NoSerie.recordCount();
    mostra();
}

void SeriesOperacao::ExcluirTodos()
{
    if (idNfComercio_ <= 0)
        return;
    SalvaPendente();
    if (platform::ui::messageBox(QStringLiteral("Confirma a exclusão de todos os equipamentos deste documento?"),
                                 platform::ui::Icon::Warning, platform::ui::Yes | platform::ui::No)
        != platform::ui::Yes)
        return;
    ExcluiSeriesOperacao(idNfComercio_);
    Abre(idNfComercio_);
    iRegistroAtual = IBQ_NoSerie.recordCount();
    mostra();
}

void SeriesOperacao::AtualizaResumoProdutos()
{
    if (idNfComercio_ <= 0)
        return;
    ibqResumoProdutos.close();
    ibqResumoProdutos.setParam(QStringLiteral("id_nf_comercio"), idNfComercio_);
    ibqResumoProdutos.open();
    Abre(idNfComercio_);
}

}  // namespace commercial
