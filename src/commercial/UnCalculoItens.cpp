// "Calcular Documento", steps C.37 to C.39: the lots and the return's
// origin date, the loop over the items (each line's CFOP, cost age,
// adjusted values, real cost, prices and IPI classification, held with its
// DIFAL split and the product step's taxes), the IBS/CBS rows of the
// document, the rounding differences (C.40) and the one write of each line,
// and the header's fiscal texts.

#include "commercial/UnArmazenagemDocumento.h"
#include "shared/UnDatas.h"
#include "commercial/UnCalculoOperacaoEstado.h"
#include "commercial/UnCancelarDocumento.h"
#include "commercial/UnComissaoDocumento.h"
#include "commercial/UnCopiaDocumento.h"
#include "commercial/UnCustoDesatualizado.h"
#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnParticipantesOperacao.h"
#include "commercial/UnPrecosCustos.h"
#include "commercial/UnTextosImpressao.h"
#include "commercial/UnValoresNFe.h"
#include "fiscal/UnCustosPrecosDocumento.h"
#include "fiscal/UnDescontosCabecalho.h"
#include "fiscal/UnIBSCBS.h"
#include "fiscal/UnImpostosDigitados.h"
#include "fiscal/UnLotesCalculo.h"
#include "fiscal/UnPartilhaICMS.h"
#include "fiscal/UnProdutosCalculo.h"
#include "fiscal/UnTributosAproximados.h"
#include "fiscal/UnValidacoesCST.h"
#include "fiscal/UnValidacoesNFe.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/UnComandos.h"
#include "shared/UnFuncoes.h"
#include "shared/UnLog.h"
#include "stock/UnFuncoesEstoque.h"

#include <QCoreApplication>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace commercial::calculo {

namespace {

// The adjusted values of every line of the document (`CalculaValoresAjustadosItem`):
// the facts read in a few statements driven by the document's own lines
// (the taxes as the product step left them in the held lines), each line
// computed by the fiscal rule. Everything the item loop gives a line is held
// with its taxes, to be written once: its adjusted values, its real cost,
// the SINTEGRA marks, where it has none its product's cost centre and, when
// the type calculates the taxes, its DIFAL split from its adjusted total.
class AjustesItens {
public:
    AjustesItens(const ContextoCalculoDocumento& ctx, const Cabecalho& cab, const Natureza& nat,
                 fiscal::LinhasCalculo& linhas)
        : linhas_(linhas)
    {
        const int id = ctx.idNfComercio;
        const platform::db::Params doc{{QStringLiteral("id"), id}};
        Rows f =
            open(trCalculo(),
                 QStringLiteral(
                     "select (select first 1 tc.sg_estado from cad_end_pessoa ep inner join tab_cidade tc on"
                     " (tc.id_cidade = ep.id_cidade) where ep.id_pessoa = mc.id_empresa and ep.st_fatura = 'S') as uf_empresa,"
                     " cli.ct_categoria, (select first 1 fc.tp_financ_cfop from fix_cfop fc where fc.cd_cfop = tno.cd_cfop)"
                     " as tp_financ_cfop from mov_nf_comercio mc"
                     " left join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                     " left join cad_pessoa cli on (cli.id_pessoa = mc.id_destinatario_remetente)"
                     " where mc.id_nf_comercio = :id"),
                 doc);
        const QString uf = f["uf_empresa"].asString();
        stGerarSintegra_ = ctx.sStGeraSintegra;
        dtSintegra_ = ctx.DtSintegra.isValid() ? QVariant(ctx.DtSintegra) : QVariant();
        const QString categoria = f["ct_categoria"].asString();
        const bool cfopFinanceiro = f["tp_financ_cfop"].asInteger() == 2;
        // The approximate taxes: a sale, consignment or shipment to a final
        // consumer by NF-e, or a service invoice, under a CFOP that moves money.
        const int tp = cab.idTpMovEstoque;
        const bool saida = tp == 2 || tp == 4 || tp == 6;
        const bool qualifica = (cab.idModeloDocFiscal == 55 && nat.idFinalidadeNfe == -264 && saida
                                && categoria == QLatin1String("C"))
                               || (cab.idModeloDocFiscal == 99 && saida);
        aproximados_ = qualifica && cfopFinanceiro;

        // The document's expenses included in the value, by product (none: general).
        QHash<int, Decimal> despesas;
        Decimal gerais;
        {
            Rows d = open(trCalculo(),
                          QStringLiteral("select id_produto, sum(vl_despesa) from mov_nf_comercio_despesa"
                                         " where id_nf_comercio = :id and st_incluir_valor = 'S'"
                                         " group by id_produto"),
                          doc);
            for (; !d.eof(); d.next()) {
                if (d[0].isNull())
                    gerais += d[1].asDecimal();
                else
                    despesas[d[0].asInteger()] += d[1].asDecimal();
            }
        }
        QHash<QString, fiscal::AliquotasIBPT> aliquotas;
        if (aproximados_) {
            Rows n =
                open(trCalculo(),
                     QStringLiteral("select n.cd_ncm_nbs, n.po_aliq_nac, n.po_aliq_imp, n.po_aliq_est, n.po_aliq_mun"
                                    " from (select distinct p.ds_codigo_ipi from mov_nf_comercio_item m inner join cad_produto p"
                                    " on (p.id_produto = m.id_produto) where m.id_nf_comercio = :id) d"
                                    " inner join tab_ncm_nbs n on (n.cd_ncm_nbs = d.ds_codigo_ipi and n.sg_estado = :uf)"
                                    " where n.cd_tabela = '0' order by n.id_ncm_nbs"),
                     {{QStringLiteral("id"), id}, {QStringLiteral("uf"), uf}});
            for (; !n.eof(); n.next()) {
                const QString ncm = n[0].asString();
                if (!aliquotas.contains(ncm))
                    aliquotas.insert(ncm, {n[1].asDecimal(), n[2].asDecimal(), n[3].asDecimal(), n[4].asDecimal()});
            }
        }
        Rows l =
            open(trCalculo(),
                 QStringLiteral("select mci.id_nf_comercio_item, mci.id_produto, mci.vl_total, mci.vl_ipi, mci.vl_icms_subst,"
                                " mci.vl_base_total_icms, mci.vl_base_isento_icms, mci.vl_fcpst, mci.vl_pis, mci.vl_cofins,"
                                " mci.vl_imposto_importacao, mci.vl_icms, mci.id_origem_merc, cp.ds_codigo_ipi,"
                                " mci.id_produto, mci.id_centro_custo, cp.id_centro_custo as centro_produto"
                                " from mov_nf_comercio_item mci left join cad_produto cp on (cp.id_produto = mci.id_produto)"
                                " where mci.id_nf_comercio = :id"),
                 doc);
        for (; !l.eof(); l.next()) {
            const int item = l[0].asInteger();
            auto v = [&](const char* c) { return linhas.decimal(item, QString::fromLatin1(c), l[c]); };
            fiscal::EntradaAjusteItem x;
            x.vlTotal = v("vl_total");
            x.vlIpi = v("vl_ipi");
            x.vlIcmsSubst = v("vl_icms_subst");
            x.vlBaseTotalIcms = v("vl_base_total_icms");
            x.vlBaseIsentoIcms = v("vl_base_isento_icms");
            x.vlFcpSt = v("vl_fcpst");
            x.vlPis = v("vl_pis");
            x.vlCofins = v("vl_cofins");
            x.vlImpostoImportacao = v("vl_imposto_importacao");
            x.vlIcms = v("vl_icms");
            x.idOrigemMerc = linhas.nulo(item, QStringLiteral("id_origem_merc"), l["id_origem_merc"])
                                 ? QString()
                                 : linhas.texto(item, QStringLiteral("id_origem_merc"), l["id_origem_merc"]).trimmed();
            x.dsCodigoIpi = l["ds_codigo_ipi"].asString().trimmed();
            x.despesasLinha = despesas.value(l["id_produto"].asInteger());
            x.despesasGerais = gerais;
            x.vlDesconto = cab.vlDesconto;
            x.vlFrete = cab.vlFrete;
            x.vlSeguro = cab.vlSeguro;
            x.vlOutDespesas = cab.vlOutDespesas;
            x.vlProdutos = cab.vlProdutos;
            x.sCalcularImpostos = ctx.sCalcularImpostos;
            x.sSomarICMSTotalDocumento = ctx.sSomarICMS;
            x.impostosAproximados = aproximados_ && !x.dsCodigoIpi.isEmpty();
            if (x.impostosAproximados)
                x.aliquotas = aliquotas.value(x.dsCodigoIpi);
            entradas_.insert(l[0].asInteger(), x);
            // A line without a cost centre takes its product's.
            const auto centro = l["id_centro_custo"];
            const bool semCentro = centro.isNull() || centro.asInteger() == 0;
            const auto produto = l["id_produto"];
            const bool comProduto = !produto.isNull() && produto.asInteger() > 0;
            const auto centroProduto = l["centro_produto"];
            centros_.insert(l[0].asInteger(),
                            semCentro && comProduto
                                ? (centroProduto.isNull() ? QVariant() : QVariant(centroProduto.asInteger()))
                                : (centro.isNull() ? QVariant() : QVariant(centro.asInteger())));
        }
        // The DIFAL split's facts, which the loop does not change.
        if (ctx.sCalcularImpostos == S)
            partilhas_.emplace(trCalculo(), id);
    }

    // Computes the line's adjusted values, kept for its write; its adjusted
    // total.
    Decimal ajusta(int idNfComercioItem)
    {
        const auto it = entradas_.constFind(idNfComercioItem);
        if (it == entradas_.constEnd())
            return Decimal();
        const fiscal::AjusteItem a = fiscal::CalculaValoresAjustadosItem(*it);
        calculados_.insert(idNfComercioItem, a);
        return a.vlTotalAjustado;
    }

    // Holds the line's values for its one write: the adjusted values
    // `ajusta` computed, the SINTEGRA marks, the cost centre, the DIFAL split
    // and, when given, the real cost (a returned item's is written by the
    // return's own rule).
    void grava(int idNfComercioItem, std::optional<Decimal> custoReal)
    {
        const auto it = calculados_.constFind(idNfComercioItem);
        if (it == calculados_.constEnd())
            return;
        const fiscal::AjusteItem& a = *it;
        std::vector<std::pair<QString, QVariant>> c{{QStringLiteral("id_nf_comercio_item"), idNfComercioItem},
                                                    {QStringLiteral("vl_total_ajustado"), dec(a.vlTotalAjustado)},
                                                    {QStringLiteral("vl_base_outras_icms"), dec(a.vlBaseOutrasIcms)},
                                                    {QStringLiteral("vl_base_outras_ipi"), 0},
                                                    {QStringLiteral("vl_desconto_ajustado"), dec(a.vlDescontoAjustado)},
                                                    {QStringLiteral("vl_frete_ajustado"), dec(a.vlFreteAjustado)},
                                                    {QStringLiteral("vl_seguro_ajustado"), dec(a.vlSeguroAjustado)},
                                                    {QStringLiteral("vl_outras_ajustado"), dec(a.vlOutrasAjustado)},
                                                    {QStringLiteral("vl_outros_tributos"), dec(a.vlOutrosTributos)},
                                                    {QStringLiteral("vl_outros_tributos_est"), dec(a.vlOutrosTributosEst)},
                                                    {QStringLiteral("st_gerar_sintegra"), stGerarSintegra_},
                                                    {QStringLiteral("dt_sintegra"), dtSintegra_},
                                                    {QStringLiteral("id_centro_custo"), centros_.value(idNfComercioItem)}};
        if (custoReal)
            c.emplace_back(QStringLiteral("vl_custo_real"), dec(*custoReal));
        if (partilhas_)
            for (auto& coluna : partilhas_->colunas(idNfComercioItem, a.vlTotalAjustado))
                c.push_back(std::move(coluna));
        for (const auto& [nome, valor] : c)
            if (nome != QLatin1String("id_nf_comercio_item"))
                linhas_.altera(idNfComercioItem, nome, valor);
    }

private:
    fiscal::LinhasCalculo& linhas_;
    bool aproximados_ = false;
    QString stGerarSintegra_;
    QVariant dtSintegra_;
    QHash<int, fiscal::EntradaAjusteItem> entradas_;
    QHash<int, fiscal::AjusteItem> calculados_;
    QHash<int, QVariant> centros_;  // the cost centre each line ends with
    std::optional<fiscal::PartilhasDocumento> partilhas_;
};

// A lot refused: the message, then the line's details on the lot's tab and
// control (AbreDetalhesProduto), then the calculation ends.
// The editor is given the document's situation, which decides what it lets
// be changed, and its caption names the line's product.
[[noreturn]] void RecusaLoteItem(const fiscal::RecusaCalculo& recusa, int situacao)
{
    ui::messageBox(recusa.texto, recusa.icone);
    const QString produto = platform::db::scalarOr<QString>(trCalculo(),
                                              QStringLiteral("select p.nm_produto from mov_nf_comercio_item i inner join cad_produto p"
                                                             " on (p.id_produto = i.id_produto) where i.id_nf_comercio_item = :i"),
                                              {{QStringLiteral("i"), recusa.idNfComercioItem}}, QString());
    // The details open once the calculation has been undone: the editor
    // saves the line on a transaction of its own, which would otherwise
    // wait on the calculation's writes to the same line.
    const QVariantMap propriedades{{QStringLiteral("iidNFComercioItem"), recusa.idNfComercioItem},
                                   {QStringLiteral("iidStNf"), situacao},
                                   {QStringLiteral("sAbaAtiva"), recusa.aba},
                                   {QStringLiteral("SCampoFocus"), recusa.controle},
                                   {QStringLiteral("windowTitle"), QStringLiteral("Detalhes do Produto - ") + produto}};
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [propriedades] { AbreTelaOperacao(QStringLiteral("TfrmEspecificacoesProdutoNF"), propriedades); });
    throw platform::SilentAbort();
}

// An item of the document as the item loop reads it.
struct ItemDocumento {
    int id = 0, idProduto = 0, idCentroCusto = 0;
    QString cfop, cdProduto;
};

// The CFOP as the product step left it.
std::vector<ItemDocumento> leItensDocumento(int id, const fiscal::LinhasCalculo& linhas)
{
    std::vector<ItemDocumento> itens;
    Rows q = open(trCalculo(),
                  QStringLiteral("select mci.id_nf_comercio_item, mci.id_produto, coalesce(mci.id_centro_custo,"
                                 " 0), mci.cd_cfop, cp.cd_produto from mov_nf_comercio_item mci left join"
                                 " cad_produto cp on (cp.id_produto = mci.id_produto) where"
                                 " mci.id_nf_comercio = :id order by mci.no_item, mci.id_nf_comercio_item"),
                  {{QStringLiteral("id"), id}});
    for (; !q.eof(); q.next())
        itens.push_back({q[0].asInteger(), q[1].asInteger(), q[2].asInteger(),
                         linhas.texto(q[0].asInteger(), QStringLiteral("cd_cfop"), q[3]), q[4].asString()});
    return itens;
}

// C.38, one item (38.1 to 38.12): its CFOP, the age of its cost, its
// adjusted values, real cost, prices and IPI classification. Its DIFAL split
// (38.8, CalculaPartilhaICMSUFDestino), SINTEGRA marks (38.9) and cost
// centre (38.10) go in the line's one write (AjustesItens::grava); its
// IBS/CBS values (38.6) follow the loop, for the whole document.
void CalculaItem(EstadoDocumento& e, AjustesItens& ajustes, const ItemDocumento& it, int noItem, int situacaoEstado,
                 bool contribuinte)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    // 38.2: the CFOP against the header's state (ValidaCFOP).
    if (!it.cfop.trimmed().isEmpty()) {
        const QString msg = fiscal::ValidaCFOP(it.cfop, situacaoEstado, it.cdProduto, fiscal::CFOPProdutos,
                                               e.cab.idTpMovEstoque);
        if (!msg.isEmpty() && contribuinte)
            refuse(fiscal::ExplicaDestinoCFOP(msg, it.cfop, it.cdProduto, fiscal::CFOPProdutos, e.cab.idTpMovEstoque),
                   ui::Icon::Error);
    }
    // 38.3: the age of the product's cost (CustoDesatualizado), required
    // (ExigeCustoAtualizado) or only told (VerificaCustoDesatualizado).
    if (e.exigeCusto) {
        if (const int dias = CustoDesatualizado(trCalculo(), it.id, agoraCancelamento()); dias >= 1) {
            ui::showInfo(QStringLiteral("O Preço de Custo do item ") + QString::number(noItem)
                         + QStringLiteral("\r") + QStringLiteral(" está a ") + QString::number(dias)
                         + QStringLiteral(" dias sem atualização."));
            e.custoExigido = true;
        }
    } else if (e.avisaCusto) {
        if (const int dias = CustoDesatualizado(trCalculo(), it.id, agoraCancelamento()); dias >= 1)
            ui::showInfo(QStringLiteral("O Preço de Custo do produto ") + QString::number(noItem)
                         + QStringLiteral("\r") + QStringLiteral(" está a ") + QString::number(dias)
                         + QStringLiteral(" dias sem atualização."));
    }
    // 38.4 (CalcularTotaisDocumento): the line's adjusted values.
    const Decimal totalAjustado = ajustes.ajusta(it.id);
    ctx.cTotal_Ajustado += totalAjustado;
    ctx.idUltimoProdutoAjustado = it.id;
    // 38.5: the real cost, the return's (ValidaCustoEntradaDevolucao) or
    // CalculaCustoRealItem's; the cost the prices take is
    // RetornaCustoRealItem's.
    const bool devolucao = ctx.sST_DEVOLUCAO == S || ctx.sST_RETORNO == S;
    Decimal custoCalculado;
    if (devolucao) {
        fiscal::ValidaCustoEntradaDevolucao(trCalculo(), it.id, e.custoDevolucao, e.decisoes());
        ajustes.grava(it.id, std::nullopt);
    } else {
        const std::optional<Decimal> custo = e.custos->calcula(it.id, totalAjustado);
        ajustes.grava(it.id, custo);
        custoCalculado = custo.value_or(Decimal());
    }
    // 38.7 (AtualizaPrecosProduto): the product's cost and prices.
    if (e.precos) {
        // A returned item's real cost was written just above and is read
        // again; the others' was computed just above.
        const Decimal custoReal =
            devolucao ? platform::db::scalarOr<Decimal>(
                            trCalculo(),
                            QStringLiteral("select vl_custo_real from mov_nf_comercio_item where id_nf_comercio_item = :id"),
                            {{QStringLiteral("id"), it.id}}, Decimal())
                      : custoCalculado;
        Decimal precoBase;
        if (custoReal > Decimal()) {
            // The base values read the lines' totals, which Calcular does not change.
            if (!e.bases)
                e.bases.emplace(trCalculo(), e.id);
            precoBase = e.bases->base(it.id);
        }
        e.precos->atualiza(it.id, custoReal, precoBase);
    }
    // 38.11: the IPI classification of the company's own NF-e.
    if (e.nat.stNotaEmpresa == S && e.nat.idModeloDocFiscal == 55)
        fiscal::ValidarEnquadramentoIPI(trCalculo(), it.id, noItem);
}

}  // namespace

// C.37: lots and the origin date of a return (the form's StartTabela has
// no part here: the loop reads the items itself).
void ValidaLotesEDevolucao(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    ctx.cTotal_Ajustado = Decimal();
    ctx.idUltimoProdutoAjustado = 0;
    if (e.cab.idTpMovEstoque == 2 || e.cab.idTpMovEstoque == 4) {
        fiscal::CopiaLoteVendaItens(trCalculo(), id);
        fiscal::CopiaLoteFabricacaoItens(trCalculo(), id);
    }
    for (auto* exige : {&fiscal::ExigeLoteFabricacao, &fiscal::ExigeLoteVenda})
        if (const auto recusa = exige(trCalculo(), id))
            RecusaLoteItem(*recusa, e.cab.idStNf);
    if ((ctx.sST_DEVOLUCAO == S || ctx.sST_RETORNO == S)
        && (!e.cab.dtDocOrigem.isValid() || e.cab.dtDocOrigem <= platform::db::zeroDate()))
        refuse(QStringLiteral("Esta é uma operação de Devolução/Retorno de mercadorias.\rInforme a data do documento"
                              " de origem na aba de controle."),
               ui::Icon::Warning);
}

// C.38: the items in grid order (38.1 to 38.12, CalculaItem), each line
// written once, then the document's IBS/CBS rows.
void CalculaItens(EstadoDocumento& e)
{
    e.custoExigido = false;
    e.exigeCusto = ExigeCustoAtualizado(trCalculo(), e.cab.idNatOperacao);
    e.avisaCusto = !e.exigeCusto && VerificaCustoDesatualizado(trCalculo(), e.cab.idNatOperacao);
    const int situacaoEstado = fiscal::SituacaoEstadoDocumento(trCalculo(), e.cab.idCidade, e.cab.idEmpresa);
    const bool contribuinte = RetornaContribuinteICMS(e.cab.idDestinatario) == S;  // 38.2
    fiscal::LinhasCalculo& linhas = e.linhas->linhas();
    const std::vector<ItemDocumento> itens = leItensDocumento(e.id, linhas);
    AjustesItens ajustes(e.ctx, e.cab, e.nat, linhas);
    // IBS/CBS rows for a model-55 document of a company under IBS/CBS
    // (RetornaRegimeTributario -160, or RegimeSimplesHibrido).
    const auto [regime, hibrido] = regimeEmpresa(e.cab.idEmpresa);
    const bool ibsCbs = fiscal::DocumentoValoresIBSCBS(e.nat.idModeloDocFiscal, regime, hibrido);
    e.custoDevolucao = fiscal::EstadoCustoDevolucao{};
    {
        Rows f = open(trCalculo(),
                      QStringLiteral("select st_atualiza_custo, st_atualizar_preco_base, st_atualiza_minimo,"
                                     " st_atualiza_preco, st_atualiza_atacado from tab_nat_operacao"
                                     " where id_nat_operacao = :id"),
                      {{QStringLiteral("id"), e.cab.idNatOperacao}});
        const fiscal::AtualizacaoPrecos flags =
            f.eof() ? fiscal::AtualizacaoPrecos{}
                    : fiscal::AtualizacaoPrecos{f[0].asString(), f[1].asString(), f[2].asString(), f[3].asString(),
                                                f[4].asString()};
        e.precos = std::make_unique<fiscal::AtualizacaoPrecosDocumento>(trCalculo(), e.id, flags, e.ctx.idUsuario,
                                                                        shared::agoraEmpresa());
        if (!e.precos->ativa())
            e.precos.reset();
        e.bases.reset();
    }
    e.custos.emplace(trCalculo(), e.id);
    int noItem = 0;
    for (const ItemDocumento& it : itens)
        CalculaItem(e, ajustes, it, ++noItem, situacaoEstado, contribuinte);
    // C.40, on the held lines: the document's rounding differences go to
    // one item each; then every line is written once.
    AjustaArredondamentoDocumento(e);
    // 38.6, for the document at once: the lines' IBS/CBS rows, from what the
    // loop gave each line (nothing in the loop reads them) with the rounding
    // differences in, so the base and the item value are those of the
    // line as the NF-e carries it. Under a
    // type that taxes IBS/CBS (TributaIBSCBSNatureza) without calculating the
    // taxes (CalculaImpostosNatureza), the lines without a class
    // (ItensClassificadosIBSCBS) take the rules first (AplicarRegrasIBSCBS);
    // then every line's values (CalculaValoresIBSCBSDocumento). The rules the
    // product step found are written here, each line's with its values.
    std::vector<int> ids;
    for (const ItemDocumento& it : itens)
        ids.push_back(it.id);
    fiscal::RegrasIBSCBSLinhas regras = std::move(e.regrasIBSCBS);
    e.regrasIBSCBS.clear();
    if (ibsCbs) {
        if (e.nat.stTribIbsCbs == S && e.nat.stCalcularImpostos != S) {
            // A line's class is its kept rule's, else its row's.
            const std::set<int> classificados = fiscal::ItensClassificadosIBSCBS(trCalculo(), e.id);
            std::vector<int> semRegra;
            for (int item : ids) {
                const auto regra = regras.find(item);
                if (regra != regras.end() ? regra->second.classe == 0 : !classificados.count(item))
                    semRegra.push_back(item);
            }
            for (auto& [item, regra] : fiscal::RegrasIBSCBSItens(trCalculo(), e.id, semRegra))
                regras.insert_or_assign(item, std::move(regra));
        }
        fiscal::CalculaValoresIBSCBSDocumento(trCalculo(), e.id, ids, regras);
    } else {
        fiscal::GravaRegrasIBSCBS(trCalculo(), regras);
    }
    linhas.grava();
    e.linhas.reset();
    // A returned item left without cost stops the calculation after the loop.
    if (e.custoDevolucao.itProdutoIncompletoDev)
        throw platform::SilentAbort();
}

// C.39: the DIFAL total (RetornaTotalICMSUFDestino), approximate-tax,
// goods' purpose (by RetornaTipoFinanceiroCFOP) and import
// (RetornaNatOperacaoSomarICMS) texts of the header.
void GravaTextosFiscais(EstadoDocumento& e)
{
    const int id = e.id;
    fiscal::GravaTotalICMSUFDestino(trCalculo(), id);
    fiscal::GeraTextoTributosAproximados(trCalculo(), id);
    e.recarrega();
    Rows q = open(trCalculo(), QStringLiteral("select tx_msg_fisco from mov_nf_comercio where id_nf_comercio = :id"),
                  {{QStringLiteral("id"), id}});
    QString texto = q[0].asString();
    // The DIFAL value text whenever the document has a DIFAL total.
    {
        Rows d = open(trCalculo(),
                      QStringLiteral("select sum(vl_icms_uf_dest) from mov_nf_comercio_item"
                                     " where id_nf_comercio = :id"),
                      {{QStringLiteral("id"), id}});
        if (d[0].asDecimal() > Decimal())
            texto = MontaTextoValorDIFAL(id, trCalculo()) + texto;
    }
    texto = MontaTextoLegalDIFAL(id, trCalculo()) + texto;
    Rows f = open(trCalculo(), QStringLiteral("select tp_financ_cfop from fix_cfop where cd_cfop = :cfop"),
                  {{QStringLiteral("cfop"), e.nat.cdCfop}});
    if (!f.eof() && f[0].asInteger() == 2 && LeParametro(QStringLiteral("ST_INCLUIR_USO_PRODUTO_DANFE")) == S)
        texto = MontarTextoFinalidadeMercadorias(id, trCalculo()) + texto;
    if (e.ctx.sSomarICMS == S)
        texto = MontaTextoDI(id, trCalculo()) + QStringLiteral(". ") + texto;
    exec(trCalculo(), QStringLiteral("update mov_nf_comercio set tx_msg_fisco = :texto where id_nf_comercio = :id"),
         {{QStringLiteral("texto"), texto}, {QStringLiteral("id"), id}});
    if (e.custoExigido)
        throw platform::SilentAbort();
}

}  // namespace commercial::calculo
