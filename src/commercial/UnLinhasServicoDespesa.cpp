#include "commercial/UnLinhasServicoDespesa.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnControleNFComercio.h"
#include "commercial/UnRegrasOperacao.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

namespace commercial {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::dec;
using platform::db::Rows;
namespace ui = platform::ui;

namespace {

int lsdDocumento(TdmProdutos& dm)
{
    const DataSet& nf = dm.IBQ_NF_Comercio;
    return nf.active() && !nf.isEmpty() ? platform::db::inteiro(nf, "ID_NF_COMERCIO") : 0;
}

int lsdSituacao(TdmProdutos& dm)
{
    const DataSet& nf = dm.IBQ_NF_Comercio;
    return nf.active() && !nf.isEmpty() ? platform::db::inteiro(nf, "ID_ST_NF") : 0;
}

void lsdPoeValor(DataSet& ds, const char* campo, Decimal v) { platform::db::poe(ds, campo, QVariant::fromValue(v)); }

void lsdReabre(DataSet& ds, int id)
{
    ds.close();
    ds.setParam(QStringLiteral("id_nf_comercio"), id);
    ds.open();
    ds.fetchAll();
}

// Posts, applies and commits; a failure takes the transaction back and
// shows the lines as stored.
void lsdGrava(DataSet& ds, int id)
{
    auto& tr = shared::mainConnection().IBTransaction;
    try {
        if (platform::db::editando(ds))
            ds.post();
        ds.applyUpdates();
        tr.commitWork();
    } catch (...) {
        tr.rollbackRetaining();
        lsdReabre(ds, id);
        throw;
    }
}

}  // namespace

// --- service lines ---

void AbreServicosOperacao(TdmProdutos& dm) { lsdReabre(dm.IBQ_Comercio_Servico, lsdDocumento(dm)); }

bool HabilitaInclusaoServico(TdmProdutos& dm)
{
    const DataSet& nf = dm.IBQ_NF_Comercio;
    // A rate typed as 0 (nothing withheld in that city) is a rate informed:
    // only a city with none typed, or a client with no delivery address,
    // is warned of.
    const bool retencaoInformada = platform::db::exists(
        transacaoTelas(),
        QStringLiteral("select 1 from cad_end_pessoa cep inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                       " where cep.id_pessoa = :p and cep.st_entrega = 'S' and tc.po_retencao_iss is not null"),
        {{QStringLiteral("p"), platform::db::inteiro(nf, "ID_DESTINATARIO_REMETENTE")}});
    if (!retencaoInformada) {
        ui::showWarning(QStringLiteral("Não foi informada a alíquota do ISS da cidade do endereço de entrega do"
                                       " remetente/destinatário"));
        return false;
    }
    Rows q = open(transacaoTelas(),
                  QStringLiteral("select coalesce(fmd.qt_max_servico, 0), tno.st_imprime_nota from tab_nat_operacao tno"
                                 " left join fix_modelo_doc fmd on (fmd.id_modelo_doc = tno.id_modelo_doc)"
                                 " where tno.id_nat_operacao = :id"),
                  {{QStringLiteral("id"), platform::db::inteiro(nf, "ID_NAT_OPERACAO")}});
    if (q.eof() || q[1].asString() != QLatin1String("S"))
        return false;
    if (q[0].asInteger() > 0)
        return true;
    ui::showWarning(QStringLiteral("Este Modelo de Documento não aceita serviços"));
    return false;
}

void SalvaServico(TdmProdutos& dm)
{
    DataSet& ds = dm.IBQ_Comercio_Servico;
    if (!platform::db::editando(ds))
        return;
    const auto recusa = [](const QString& texto) {
        telaNFComercio().selecionaPagina(int(Aba::Servicos));
        ui::refuse(texto, ui::Icon::Error);
    };
    if (platform::db::nulo(ds, "ID_SERVICO") || platform::db::inteiro(ds, "ID_SERVICO") == 0)
        recusa(QStringLiteral("Informe o Código do Serviço"));
    if (platform::db::valor(ds, "QT_SERVICO").isZero())
        recusa(QStringLiteral("Informe a Quantidade do Serviço"));
    if (platform::db::txt(ds, "DS_SERVICO_NF").trimmed().isEmpty())
        recusa(QStringLiteral("O Campo Descrição do Serviço é Obrigatório"));
    if (platform::db::valor(ds, "VL_TOTAL_SERVICO").isZero())
        lsdPoeValor(ds, "VL_TOTAL_SERVICO",
                    (platform::db::valor(ds, "VL_UNITARIO") * platform::db::valor(ds, "QT_SERVICO")).rounded(2));
    auto& tr = shared::mainConnection().IBTransaction;
    if (ds.state() == DataSetState::Insert && platform::db::inteiro(ds, "ID_NF_COMERCIO_SERVICO") == 0)
        platform::db::poe(ds, "ID_NF_COMERCIO_SERVICO",
                          platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_SERVICO_ID")));
    if (platform::db::inteiro(ds, "ID_NF_COMERCIO") == 0)
        platform::db::poe(ds, "ID_NF_COMERCIO", lsdDocumento(dm));
    lsdGrava(ds, lsdDocumento(dm));
}

void ExcluiServico(TdmProdutos& dm)
{
    DataSet& ds = dm.IBQ_Comercio_Servico;
    if (!ds.active() || (ds.isEmpty() && ds.state() != DataSetState::Insert))
        return;
    if (!ui::askYesNo(QStringLiteral("Excluir este registro ?"), ui::No))
        return;
    if (ds.state() == DataSetState::Insert) {
        ds.cancel();
        return;
    }
    if (ds.state() == DataSetState::Edit)
        ds.cancel();
    try {
        ds.remove();
        lsdGrava(ds, lsdDocumento(dm));
    } catch (const platform::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The line stays as stored; the user is told why.
        ui::refuse(QStringLiteral("Não foi possível excluir o serviço: ") + QString::fromUtf8(e.what()),
                   ui::Icon::Error);
    }
}

bool SugestaoServico(TdmProdutos& dm, const QString& codigo)
{
    DataSet& ds = dm.IBQ_Comercio_Servico;
    Rows s = open(transacaoTelas(),
                  QStringLiteral("select id_servico, ds_servico_nf, tx_complementar, vl_servico, po_comissao,"
                                 " coalesce(id_centro_custo, 0) from tab_servico where cd_servico = :codigo"),
                  {{QStringLiteral("codigo"), codigo}});
    if (s.eof())
        return false;
    if (ds.state() == DataSetState::Browse)
        ds.edit();
    platform::db::poe(ds, "ID_SERVICO", s[0].asInteger());
    platform::db::poe(ds, "DS_SERVICO_NF", s[1].asString());
    if (platform::db::valor(ds, "QT_SERVICO").isZero())
        lsdPoeValor(ds, "QT_SERVICO", Decimal::fromInt64(1));
    platform::db::poe(ds, "TX_COMPLEMENTAR", s[2].asString());
    lsdPoeValor(ds, "VL_UNITARIO", s[3].asDecimal());
    RecalculaTotalServico(dm);
    platform::db::poe(ds, "ID_CENTRO_CUSTO", s[5].asInteger() != 0 ? QVariant(s[5].asInteger()) : QVariant());
    const QString comissao = platform::db::scalarOr<QString>(
        transacaoTelas(), QStringLiteral("select st_comissao from tab_nat_operacao where id_nat_operacao = :id"),
        {{QStringLiteral("id"), platform::db::inteiro(dm.IBQ_NF_Comercio, "ID_NAT_OPERACAO")}}, QString());
    if (comissao == QLatin1String("S"))
        lsdPoeValor(ds, "PO_COMISSAO", s[4].asDecimal());
    return true;
}

bool SugereServicoPessoa(TdmProdutos& dm)
{
    DataSet& ds = dm.IBQ_Comercio_Servico;
    SalvaServico(dm);
    const int situacao = lsdSituacao(dm);
    if (situacao != 1 && situacao != 6)
        ui::refuse(QStringLiteral("Para incluir um serviço neste documento é preciso que ele esteja com a situação"
                                  " ABERTO ou EM EDIÇÃO."),
                   ui::Icon::Warning);
    const int cliente = platform::db::inteiro(dm.IBQ_NF_Comercio, "ID_DESTINATARIO_REMETENTE");
    if (cliente == 0)
        return false;
    Rows q = open(transacaoTelas(),
                  QStringLiteral("select pe.ds_servico_nf, pe.qt_servico, pe.vl_unitario, pe.tx_complementar,"
                                 " coalesce(pe.id_servico, 0), ts.vl_servico, ts.tx_complementar, ts.ds_servico_nf"
                                 " from cad_pessoa pe left join tab_servico ts on (ts.id_servico = pe.id_servico)"
                                 " where pe.id_pessoa = :id"),
                  {{QStringLiteral("id"), cliente}});
    if (q.eof() || q[4].asInteger() == 0)
        return false;
    if (!ds.active())
        AbreServicosOperacao(dm);
    ds.append();
    const QString descricao = q[0].asString().trimmed().isEmpty() ? q[7].asString() : q[0].asString();
    platform::db::poe(ds, "DS_SERVICO_NF", descricao);
    lsdPoeValor(ds, "QT_SERVICO", q[1].asDecimal() > Decimal() ? q[1].asDecimal() : Decimal::fromInt64(1));
    lsdPoeValor(ds, "VL_UNITARIO", q[2].asDecimal() > Decimal() ? q[2].asDecimal() : q[5].asDecimal());
    platform::db::poe(ds, "TX_COMPLEMENTAR", q[3].asString().trimmed().isEmpty() ? q[6].asString() : q[3].asString());
    platform::db::poe(ds, "ID_SERVICO", q[4].asInteger());
    RecalculaTotalServico(dm);
    return true;
}

void RecalculaTotalServico(TdmProdutos& dm)
{
    DataSet& ds = dm.IBQ_Comercio_Servico;
    if (platform::db::editando(ds))
        lsdPoeValor(ds, "VL_TOTAL_SERVICO",
                    (platform::db::valor(ds, "QT_SERVICO") * platform::db::valor(ds, "VL_UNITARIO")).rounded(2));
}

void RecalculaUnitarioServico(TdmProdutos& dm)
{
    DataSet& ds = dm.IBQ_Comercio_Servico;
    const Decimal quantidade = platform::db::valor(ds, "QT_SERVICO");
    if (platform::db::editando(ds) && !quantidade.isZero())
        lsdPoeValor(ds, "VL_UNITARIO", platform::db::valor(ds, "VL_TOTAL_SERVICO") / quantidade);
}

QString UnidadeServico(int idServico)
{
    if (idServico == 0)
        return QString();
    return platform::db::scalarOr<QString>(transacaoTelas(),
                                           QStringLiteral("select ds_unidade from tab_servico where id_servico = :id"),
                                           {{QStringLiteral("id"), idServico}}, QString())
        .trimmed();
}

OpcoesLista ServicosPorCodigo()
{
    return LeOpcoes(transacaoTelas(), QStringLiteral("select id_servico, cd_servico || ' - ' || nm_servico from tab_servico"
                                                     " order by cd_servico"));
}

OpcoesLista ExecutoresServico()
{
    return LeOpcoes(transacaoTelas(), QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where"
                                                     " coalesce(st_ativo_inativo, 'S') <> 'N' order by nm_pesquisa"));
}

OpcoesLista CentrosCustoPorCodigo()
{
    return LeOpcoes(transacaoTelas(), QStringLiteral("select id_centro_custo, cd_centro_custo from tab_centro_custo"
                                                     " order by cd_centro_custo"));
}

OpcoesLista CentrosCustoPorNome()
{
    return LeOpcoes(transacaoTelas(), QStringLiteral("select id_centro_custo, nm_centro_custo from tab_centro_custo"
                                                     " order by nm_centro_custo"));
}

OpcoesLista ProdutosDoDocumento(int idNfComercio)
{
    return LeOpcoes(transacaoTelas(),
                    QStringLiteral("select distinct cp.id_produto, cp.cd_produto || ' - ' || cp.nm_produto from"
                                   " mov_nf_comercio_item mci inner join cad_produto cp on (cp.id_produto ="
                                   " mci.id_produto) where mci.id_nf_comercio = :id"),
                    {{QStringLiteral("id"), idNfComercio}});
}

QString CodigoServico(int idServico)
{
    return platform::db::scalarOr<QString>(transacaoTelas(),
                                           QStringLiteral("select cd_servico from tab_servico where id_servico = :id"),
                                           {{QStringLiteral("id"), idServico}}, QString());
}

// --- expense lines ---

void AbreDespesasOperacao(TdmProdutos& dm) { lsdReabre(dm.IBQ_NF_Comercio_Despesa, lsdDocumento(dm)); }

TotaisDespesas LeTotaisDespesas(int idNfComercio)
{
    Rows q = open(transacaoTelas(),
                  QStringLiteral("select sum(vl_despesa), sum(case when st_incluir_valor = 'S' then vl_despesa else 0 end)"
                                 " from mov_nf_comercio_despesa where id_nf_comercio = :id"),
                  {{QStringLiteral("id"), idNfComercio}});
    return {q[0].asDecimal(), q[1].asDecimal()};
}

TotaisDespesas SalvaDespesa(TdmProdutos& dm)
{
    DataSet& ds = dm.IBQ_NF_Comercio_Despesa;
    const int id = lsdDocumento(dm);
    auto& tr = shared::mainConnection().IBTransaction;
    // 1. The key is given before the checks, so a refused row keeps it.
    if (ds.state() == DataSetState::Insert) {
        if (platform::db::inteiro(ds, "ID_NF_COMERCIO_DESPESA") == 0)
            platform::db::poe(ds, "ID_NF_COMERCIO_DESPESA",
                              platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_DESPESA_ID")));
        platform::db::poe(ds, "ID_NF_COMERCIO", id);
    }
    // 3.
    const auto recusa = [](const QString& texto) {
        telaNFComercio().selecionaPagina(int(Aba::Despesas));
        ui::refuse(texto, ui::Icon::Warning);
    };
    if (platform::db::editando(ds)) {
        if (platform::db::txt(ds, "DS_DESPESA").trimmed().isEmpty())
            recusa(QStringLiteral("Informe a Descrição da Despesa"));
        if (platform::db::valor(ds, "VL_DESPESA").isZero())
            recusa(QStringLiteral("Informe o Valor da Despesa"));
        if (platform::db::nulo(ds, "DT_DESPESA"))
            recusa(QStringLiteral("Informe a Data da Despesa"));
    }
    // 4.
    lsdGrava(ds, id);
    // 5-7.
    const TotaisDespesas totais = LeTotaisDespesas(id);
    exec(transacaoTelas(), QStringLiteral("update mov_nf_comercio set vl_despesa_extra = :total where id_nf_comercio = :id"),
         {{QStringLiteral("total"), dec(totais.todas)}, {QStringLiteral("id"), id}});
    tr.commitWork();
    return totais;
}

TotaisDespesas ExcluiDespesa(TdmProdutos& dm, TotaisDespesas atuais)
{
    DataSet& ds = dm.IBQ_NF_Comercio_Despesa;
    if (!ds.active() || (ds.isEmpty() && ds.state() != DataSetState::Insert))
        return atuais;
    if (!ui::askYesNo(QStringLiteral("Excluir este registro ?"), ui::No))
        return atuais;
    if (ds.state() == DataSetState::Insert) {
        ds.cancel();
        return atuais;
    }
    if (ds.state() == DataSetState::Edit)
        ds.cancel();
    const Decimal valorLinha = platform::db::valor(ds, "VL_DESPESA");
    ds.remove();
    lsdGrava(ds, lsdDocumento(dm));
    TotaisDespesas r;
    r.todas = atuais.todas - valorLinha;
    r.diretas = LeTotaisDespesas(lsdDocumento(dm)).diretas;
    return r;
}

}  // namespace commercial
