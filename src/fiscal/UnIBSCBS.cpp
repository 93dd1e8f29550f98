#include "fiscal/UnIBSCBS.h"

#include "fiscal/UnLinhasCalculo.h"

#include "platform/core/DecimalVariant.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnRegrasFiscais.h"

#include <QDate>
#include <map>
#include <set>
#include <optional>

namespace fiscal {

using platform::db::dec;
using platform::db::exec;
using platform::db::open;
using platform::db::Rows;

namespace {

const Decimal kCemIBSCBS(100);

Decimal decimalIBSCBS(const Rows& r, const char* coluna)
{
    const auto f = r[coluna];
    return f.isNull() ? Decimal() : f.asDecimal();
}

// Rates at four places, values at two, as their columns keep them.
QVariant taxaIBSCBS(Decimal v) { return dec(v.rounded(4)); }
QVariant valorIBSCBS(Decimal v) { return dec(v.rounded(2)); }

// The rate the reduction leaves, the one the values are taken at: the NF-e's
// pAliqEfet, which times the base gives the tax.
Decimal efetivaIBSCBS(Decimal taxa, Decimal reducao) { return taxa * (kCemIBSCBS - reducao) / kCemIBSCBS; }


}  // namespace

ValoresIBSCBS CalculaIBSCBS(const EntradaIBSCBS& e)
{
    ValoresIBSCBS v;
    // The line's share of the invoice (VB01-10): what the buyer pays for it.
    const Decimal st = e.stRetido ? Decimal() : e.vlIcmsSubst;
    const Decimal valor = e.vlTotal - e.vlDescontoAjustado + st + e.vlFcpst + e.vlFreteAjustado + e.vlSeguroAjustado
                          + e.vlOutrasAjustado + e.vlImpostoImportacao + e.vlIpi + e.vlIpiDevol;
    // The base (UB16-10; LC 214/2025, art. 12): the operation's value, the
    // IPI and the ICMS-ST outside it, less the taxes the transition takes out.
    if (e.tributado)
        v.vlBc = (e.vlTotal + e.vlFreteAjustado + e.vlSeguroAjustado + e.vlOutrasAjustado + e.vlImpostoImportacao
                  - e.vlDescontoAjustado - e.vlPis - e.vlCofins - e.vlIcms - e.vlIcmsUfDest - e.vlFcp - e.vlFcpUfDest)
                     .rounded(2);
    // Each tax at its effective rate, as the NF-e carries it (four places),
    // less the deferred share.
    auto imposto = [&](Decimal taxa, Decimal reducao, Decimal diferimento, Decimal& diferido) {
        const Decimal efetiva = efetivaIBSCBS(taxa, reducao).rounded(4);
        const Decimal bruto = v.vlBc * efetiva / kCemIBSCBS;
        diferido = (bruto * diferimento / kCemIBSCBS).rounded(2);
        return bruto.rounded(2) - diferido;
    };
    v.vlIbsUf = imposto(e.poIbsUf, e.poRedIbs, e.poDifUf, v.vlDifUf);
    v.vlIbsMun = imposto(e.poIbsMun, e.poRedIbs, e.poDifMun, v.vlDifMun);
    v.vlCbs = imposto(e.poCbs, e.poRedCbs, e.poDifCbs, v.vlDifCbs);
    v.vlItem = valor;
    if (e.anoEmissao >= kAnoIBSCBSNoValorItem)
        v.vlItem += v.vlIbsUf + v.vlIbsMun + v.vlCbs;
    return v;
}

bool EmpresaRegimeIBSCBS(int idRegimeTributario, const QString& stHibrido)
{
    return idRegimeTributario == -160 || stHibrido == QLatin1String("S");
}

bool DocumentoValoresIBSCBS(int idModeloDocFiscal, int idRegimeTributario, const QString& stHibrido)
{
    return idModeloDocFiscal == 55 && EmpresaRegimeIBSCBS(idRegimeTributario, stHibrido);
}

void ExcluiIBSCBSDocumento(platform::db::Transaction& tr, int idNfComercio, const std::vector<int>& regrasSeguem)
{
    // The rows that stay: those of lines whose rules follow, where the
    // values follow them too. (The document's lines are read first, by
    // their index, and each one's row by its key.)
    std::set<int> ficam;
    if (!regrasSeguem.empty()) {
        Rows d = open(tr,
                      QStringLiteral("select tno.id_modelo_doc_fiscal, emp.id_regime_tributario,"
                                     " emp.st_regime_tribut_simples_hibrid from mov_nf_comercio mc"
                                     " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                     " left join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                                     " where mc.id_nf_comercio = :id"),
                      {{QStringLiteral("id"), idNfComercio}});
        if (!d.eof() && DocumentoValoresIBSCBS(d[0].asInteger(), d[1].asInteger(), d[2].asString()))
            ficam.insert(regrasSeguem.begin(), regrasSeguem.end());
    }
    std::vector<int> saem;
    if (!ficam.empty()) {
        for (Rows r = open(tr,
                           QStringLiteral("select ic.id_nf_comercio_item from mov_nf_comercio_item mci"
                                          " left join mov_nf_comercio_ibs_cbs ic on (ic.id_nf_comercio_item ="
                                          " mci.id_nf_comercio_item) where mci.id_nf_comercio = :id"
                                          " and ic.id_nf_comercio_item is not null"),
                           {{QStringLiteral("id"), idNfComercio}});
             !r.eof(); r.next())
            if (!ficam.count(r[0].asInteger()))
                saem.push_back(r[0].asInteger());
        if (saem.empty())
            return;
        // Some lines of the document lose their rows: each by its key.
        platform::db::Query q(tr.database(), &tr);
        q.setSql(QStringLiteral("delete from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = :item"));
        for (int item : saem) {
            q.setParam(QStringLiteral("item"), item);
            q.exec();
        }
        return;
    }
    // Driven by the document's lines (their index on the document), each
    // row reached by its key: a delete filtered by a correlated subquery
    // would read every row of the table.
    exec(tr,
         QStringLiteral("merge into mov_nf_comercio_ibs_cbs ic using (select mci.id_nf_comercio_item from"
                        " mov_nf_comercio_item mci where mci.id_nf_comercio = :id) d"
                        " on (ic.id_nf_comercio_item = d.id_nf_comercio_item) when matched then delete"),
         {{QStringLiteral("id"), idNfComercio}});
}

namespace {

// The document of a line (0 for an unknown line).
int documentoDaLinha(platform::db::Transaction& tr, int idNfComercioItem)
{
    return platform::db::scalarOr<int>(
        tr, QStringLiteral("select id_nf_comercio from mov_nf_comercio_item where id_nf_comercio_item = :item"),
        {{QStringLiteral("item"), idNfComercioItem}}, 0);
}

QString listaInteiros(const std::set<int>& valores)
{
    QStringList s;
    for (int v : valores)
        s << QString::number(v);
    return s.join(QLatin1Char(','));
}

}  // namespace

void AplicarRegrasIBSCBS(platform::db::Transaction& tr, int idNfComercioItem)
{
    AplicarRegrasIBSCBSItens(tr, documentoDaLinha(tr, idNfComercioItem), {idNfComercioItem});
}

namespace {

using Coluna = platform::db::MergeBatch::Column;

// The columns a rule writes into a line's row, the key first.
const std::vector<Coluna>& colunasRegraIBSCBS()
{
    static const std::vector<Coluna> colunas = [] {
        const QString inteiro = QStringLiteral("integer"), taxa = QStringLiteral("numeric(9,4)"),
                      valor = QStringLiteral("numeric(18,2)");
        std::vector<Coluna> c{{QStringLiteral("id_nf_comercio_item"), inteiro},
                              {QStringLiteral("id_regra_ibs_cbs"), inteiro},
                              {QStringLiteral("id_class_trib_ibs_cbs"), inteiro},
                              {QStringLiteral("inddoacao"), inteiro},
                              {QStringLiteral("st_tributado"), QStringLiteral("char(1)")},
                              {QStringLiteral("po_aliquota_ibs_uf"), taxa},
                              {QStringLiteral("po_aliquota_ibs_mun"), taxa},
                              {QStringLiteral("po_aliquota_cbs"), taxa},
                              {QStringLiteral("id_cst_ibs_cbs"), inteiro},
                              {QStringLiteral("po_red_ibs"), taxa},
                              {QStringLiteral("po_red_cbs"), taxa},
                              {QStringLiteral("po_aliq_efetiva_ibs_uf"), taxa},
                              {QStringLiteral("po_aliq_efetiva_ibs_mun"), taxa},
                              {QStringLiteral("po_aliq_efetiva_cbs"), taxa}};
        // What a rule leaves at zero or empty.
        for (const char* n : {"po_dif_uf", "po_dif_mun", "po_dif_cbs", "po_ibs_uf_gov", "po_ibs_mun_gov", "po_cbs_gov"})
            c.push_back({QString::fromLatin1(n), taxa});
        for (const char* n : {"vl_dif_uf", "vl_dif_mun", "vl_dif_cbs", "vl_ibs_uf_gov", "vl_ibs_mun_gov", "vl_cbs_gov",
                              "vl_ibs_apur", "vl_cbs_apur"})
            c.push_back({QString::fromLatin1(n), valor});
        c.push_back({QStringLiteral("nr_item_dfe_ref"), inteiro});
        c.push_back({QStringLiteral("compet_apur"), QStringLiteral("varchar(7)")});
        c.push_back({QStringLiteral("chave_acesso_dfe_ref"), QStringLiteral("varchar(44)")});
        return c;
    }();
    return colunas;
}

// Where the rule's column sits among colunasRegraIBSCBS().
constexpr size_t kColunaRegraIBSCBS = 1;

}  // namespace

void AplicarRegrasIBSCBSItens(platform::db::Transaction& tr, int idNfComercio, const std::vector<int>& itens)
{
    GravaRegrasIBSCBS(tr, RegrasIBSCBSItens(tr, idNfComercio, itens));
}

void GravaRegrasIBSCBS(platform::db::Transaction& tr, const RegrasIBSCBSLinhas& regras)
{
    if (regras.empty())
        return;
    platform::db::MergeBatch lote(tr, QStringLiteral("mov_nf_comercio_ibs_cbs"), colunasRegraIBSCBS(), true);
    for (const auto& [item, regra] : regras)
        lote.add(regra.colunas);
    lote.send();
}

namespace {

// The fixed rules of a taxed line, one pair (the automatic rule, the one of
// a type that neither calculates nor takes typed taxes) for each period of
// the law's rates.
struct RegrasFixasIBSCBS {
    int automatica, manual;
};
constexpr RegrasFixasIBSCBS kRegrasFixasTributadas[] = {
    {kRegraIBSCBSTributada, kRegraIBSCBSManualTributada},
    {kRegraIBSCBSTributada2027, kRegraIBSCBSManualTributada2027},
};

bool regraFixaTributada(int regra)
{
    for (const RegrasFixasIBSCBS& f : kRegrasFixasTributadas)
        if (regra == f.automatica)
            return true;
    return false;
}

// The fixed rules of a taxed line whose validity holds the date (each end
// may be open): the pair of the first, or none.
std::optional<RegrasFixasIBSCBS> regrasFixasNaData(platform::db::Transaction& tr, const QDate& data)
{
    std::map<int, std::pair<QDate, QDate>> validade;
    for (Rows r = open(tr, QStringLiteral("select id_regra_ibs_cbs, dt_validade_inicial, dt_validade_final from"
                                          " tab_regra_ibs_cbs where id_regra_ibs_cbs in (%1, %2)")
                               .arg(kRegraIBSCBSTributada)
                               .arg(kRegraIBSCBSTributada2027));
         !r.eof(); r.next())
        validade[r[0].asInteger()] = {r[1].isNull() ? QDate() : r[1].asDate(), r[2].isNull() ? QDate() : r[2].asDate()};
    for (const RegrasFixasIBSCBS& f : kRegrasFixasTributadas) {
        const auto v = validade.find(f.automatica);
        if (v == validade.end())
            continue;
        const auto& [inicio, fim] = v->second;
        if ((!inicio.isValid() || !data.isValid() || data >= inicio) && (!fim.isValid() || !data.isValid() || data <= fim))
            return f;
    }
    return std::nullopt;
}

const QString kRegistroRegrasIBSCBS =
    QStringLiteral("Comércio > Tabelas Auxiliares > Aplicações das Regras de IBS e CBS");

// The rule a taxed line of a type that neither calculates nor takes typed
// taxes carries: the fixed one of the emission date (1 when none holds it).
int regraManualTributada(platform::db::Transaction& tr, const QDate& emissao)
{
    const auto f = regrasFixasNaData(tr, emissao);
    return f ? f->manual : kRegraIBSCBSManualTributada;
}

}  // namespace

RegrasIBSCBSLinhas RegrasIBSCBSItens(platform::db::Transaction& tr, int idNfComercio, const std::vector<int>& itens)
{
    RegrasIBSCBSLinhas resultado;
    if (itens.empty())
        return resultado;
    const std::map<int, int> regrasItens =
        ::RetornaRegrasIBSCBSDocumento(idNfComercio, itens, shared::mainConnection().IBDezeridi);
    // What each line takes from its document: its number, the type's
    // donation flag and the type's CFOP (absent: the line cannot take a
    // rule).
    struct Linha {
        int noItem = 0;
        bool doacao = false;
        bool temCfop = false;
        int tipo = 0;
        int modelo = 0;  // the operation type's fiscal model
    };
    std::map<int, Linha> linhas;
    for (Rows l = open(tr,
                       QStringLiteral("select mci.id_nf_comercio_item, mci.no_item, tno.st_doacao, fc.cd_cfop,"
                                      " fc.tp_financ_cfop, tno.id_modelo_doc_fiscal from mov_nf_comercio_item mci"
                                      " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                      " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                      " left join fix_cfop fc on (fc.cd_cfop = tno.cd_cfop)"
                                      " where mci.id_nf_comercio = :id"),
                       {{QStringLiteral("id"), idNfComercio}});
         !l.eof(); l.next())
        linhas[l[0].asInteger()] = {l[1].asInteger(), l[2].asString() == QLatin1String("S"), !l[3].isNull(),
                                    l[4].asInteger(), l[5].asInteger()};
    // The document's date and whether its company is under IBS/CBS.
    QDate emissao;
    bool regime = false;
    if (Rows d = open(tr,
                      QStringLiteral("select mc.dt_emissao, emp.id_regime_tributario, emp.st_regime_tribut_simples_hibrid"
                                     " from mov_nf_comercio mc left join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                                     " where mc.id_nf_comercio = :id"),
                      {{QStringLiteral("id"), idNfComercio}});
        !d.eof()) {
        emissao = d[0].isNull() ? QDate() : d[0].asDate();
        regime = EmpresaRegimeIBSCBS(d[1].asInteger(), d[2].asString());
    }
    const std::optional<RegrasFixasIBSCBS> fixasNaData = regrasFixasNaData(tr, emissao);
    // Each line's rule: its own, or the fallback by the type's CFOP (a
    // taxed line's, the one of the emission date).
    std::map<int, int> regras;
    std::set<int> distintas;
    for (int item : itens) {
        int regra = regrasItens.count(item) ? regrasItens.at(item) : 0;
        if (regra == 0) {
            const auto l = linhas.find(item);
            const int tipo = l == linhas.end() ? 0 : l->second.tipo;
            if (tipo == 1 || tipo == 2) {
                if (fixasNaData)
                    regra = fixasNaData->automatica;
                else if (regime)
                    platform::ui::refuse(
                        QStringLiteral("Este documento não pode ser CALCULADO.\r\rO item %1 não tem regra de IBS/CBS para a"
                                       " emissão de %2, e nenhuma das regras fixas vale nessa data. Cadastre a regra com as"
                                       " alíquotas em %3.")
                            .arg(QString::number(l == linhas.end() ? 0 : l->second.noItem),
                                 emissao.toString(QStringLiteral("dd/MM/yyyy")), kRegistroRegrasIBSCBS),
                        platform::ui::Icon::Error);
                else
                    regra = kRegraIBSCBSTributada;
            } else {
                regra = kRegraIBSCBSNaoTributada;
            }
        }
        regras[item] = regra;
        distintas.insert(regra);
    }
    struct Regra {
        int classe = 0, cst = 0;
        Decimal uf, mun, cbs, redIbs, redCbs;
        bool naNFe = false;     // the classification may go on an NF-e (model 55)
        QString codigo, nome;   // the classification's
        bool semTaxa = false;   // a rate left empty
    };
    std::map<int, Regra> porRegra;
    for (Rows r = open(tr,
                       QStringLiteral("select tric.id_regra_ibs_cbs, tric.id_class_trib_ibs_cbs, tric.po_aliquota_ibs_uf,"
                                      " tric.po_aliquota_ibs_mun, tric.po_aliquota_cbs, fct.id_cst_ibs_cbs, fct.po_red_ibs,"
                                      " fct.po_red_cbs, fct.indnfe, fct.cd_class_trib_ibs_cbs, fct.nm_class_trib_ibs_cbs"
                                      " from tab_regra_ibs_cbs tric inner join fix_class_trib_ibs_cbs fct"
                                      " on (fct.id_class_trib_ibs_cbs = tric.id_class_trib_ibs_cbs)"
                                      " where tric.id_regra_ibs_cbs in (")
                           + listaInteiros(distintas) + QLatin1Char(')'));
         !r.eof(); r.next())
        porRegra.emplace(r[0].asInteger(),
                         Regra{r[1].asInteger(), r[5].asInteger(), decimalIBSCBS(r, "po_aliquota_ibs_uf"),
                               decimalIBSCBS(r, "po_aliquota_ibs_mun"), decimalIBSCBS(r, "po_aliquota_cbs"),
                               decimalIBSCBS(r, "po_red_ibs"), decimalIBSCBS(r, "po_red_cbs"),
                               r["indnfe"].asString().trimmed() == QLatin1String("1"),
                               r["cd_class_trib_ibs_cbs"].asString().trimmed(), r["nm_class_trib_ibs_cbs"].asString().trimmed(),
                               r["po_aliquota_ibs_uf"].isNull() || r["po_aliquota_ibs_mun"].isNull()
                                   || r["po_aliquota_cbs"].isNull()});
    // Every line checked before any is written: the first that cannot take
    // its rule refuses the calculation.
    for (int item : itens) {
        const auto l = linhas.find(item);
        if (l == linhas.end() || !l->second.temCfop || !porRegra.count(regras[item]))
            platform::ui::refuse(QStringLiteral("Este documento não pode ser CALCULADO.\r\rO item ")
                                     + QString::number(l == linhas.end() ? 0 : l->second.noItem)
                                     + QStringLiteral(" não tem regra de IBS/CBS (") + QString::number(regras[item])
                                     + QStringLiteral(") com classificação tributária cadastrada, ou o CFOP do tipo de"
                                                      " operação não está cadastrado."),
                                 platform::ui::Icon::Error);
        // A fixed rule with an empty rate: the rate was not published when
        // the rule was shipped, and the firm types it.
        const Regra& g = porRegra.at(regras[item]);
        if (regime && g.semTaxa && regraFixaTributada(regras[item]))
            platform::ui::refuse(QStringLiteral("Este documento não pode ser CALCULADO.\r\rO item %1 cai na regra fixa de IBS/CBS"
                                                " %2, que não tem todas as alíquotas para a emissão de %3. Informe as alíquotas"
                                                " na regra, ou cadastre uma regra própria, em %4.")
                                     .arg(QString::number(l->second.noItem), QString::number(regras[item]),
                                          emissao.toString(QStringLiteral("dd/MM/yyyy")), kRegistroRegrasIBSCBS),
                                 platform::ui::Icon::Error);
        // The published table says on which documents a classification may go.
        if (l->second.modelo == 55 && !g.naNFe)
            platform::ui::refuse(QStringLiteral("Este documento não pode ser CALCULADO.\r\rO item ")
                                     + QString::number(l->second.noItem)
                                     + QStringLiteral(" tem a classificação tributária do IBS/CBS %1 - %2, que não pode ser"
                                                      " usada na NF-e (modelo 55).")
                                           .arg(g.codigo, g.nome),
                                 platform::ui::Icon::Error);
    }
    const size_t colunas = colunasRegraIBSCBS().size();
    for (int item : itens) {
        const Linha& l = linhas.at(item);
        const int regra = regras[item];
        const Regra& g = porRegra.at(regra);
        RegraIBSCBSLinha r;
        r.classe = g.classe;
        r.tributado = l.tipo == 1 || l.tipo == 2;
        r.uf = g.uf.rounded(4);
        r.mun = g.mun.rounded(4);
        r.cbs = g.cbs.rounded(4);
        r.redIbs = g.redIbs.rounded(4);
        r.redCbs = g.redCbs.rounded(4);
        r.colunas = {item,
                     regra,
                     g.classe,
                     l.doacao ? QVariant(1) : QVariant(),
                     r.tributado ? QStringLiteral("S") : QStringLiteral("N"),
                     taxaIBSCBS(g.uf),
                     taxaIBSCBS(g.mun),
                     taxaIBSCBS(g.cbs),
                     g.cst,
                     taxaIBSCBS(g.redIbs),
                     taxaIBSCBS(g.redCbs),
                     taxaIBSCBS(efetivaIBSCBS(g.uf, g.redIbs)),
                     taxaIBSCBS(efetivaIBSCBS(g.mun, g.redIbs)),
                     taxaIBSCBS(efetivaIBSCBS(g.cbs, g.redCbs))};
        // the six rates and eight values left at zero, and the item referred to
        while (r.colunas.size() < colunas - 2)
            r.colunas.push_back(0);
        r.colunas.push_back(QVariant());
        r.colunas.push_back(QVariant());
        resultado.insert_or_assign(item, std::move(r));
    }
    return resultado;
}

namespace {

// The document goes to someone who pays no ICMS in another state of the
// country (its delivery address, else the recipient's delivery one): the
// NF-e carries the destination's share (ICMSUFDest) only then, and only
// then does the share leave the IBS/CBS base.
bool partilhaNoDestino(platform::db::Transaction& tr, int idNfComercio)
{
    Rows r = open(tr,
                  QStringLiteral("select first 1 te.id_st_estado, te.sg_estado, pe.ct_contribuinte_icms,"
                                 " (select first 1 tce.sg_estado from cad_end_pessoa cee inner join tab_cidade tce"
                                 " on (tce.id_cidade = cee.id_cidade) where cee.id_pessoa = mc.id_empresa and cee.st_fatura = 'S')"
                                 " from mov_nf_comercio mc inner join cad_end_pessoa cep on (cep.id_pessoa = mc.id_destinatario_remetente"
                                 " and (cep.id_end_pessoa = mc.id_end_entrega or (mc.id_end_entrega is null and cep.st_entrega = 'S')))"
                                 " inner join cad_pessoa pe on (pe.id_pessoa = cep.id_pessoa)"
                                 " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                                 " inner join tab_estado te on (te.sg_estado = tc.sg_estado) where mc.id_nf_comercio = :id"),
                  {{QStringLiteral("id"), idNfComercio}});
    return !r.eof() && r[0].asInteger() == 2 && r[1].asString().trimmed() != r[3].asString().trimmed()
           && r[2].asString().trimmed() != QLatin1String("S");
}

}  // namespace

void CalculaValoresIBSCBSDocumento(platform::db::Transaction& tr, int idNfComercio, const std::vector<int>& itens,
                                   const RegrasIBSCBSLinhas& regras)
{
    if (itens.empty()) {
        GravaRegrasIBSCBS(tr, regras);
        return;
    }
    const std::set<int> pedidos(itens.begin(), itens.end());
    const QString valor = QStringLiteral("numeric(18,2)");
    // The values' batch, and the batch of the lines that take their rule in
    // the same write (the rule's columns, then the values).
    std::optional<platform::db::MergeBatch> lote, comRegra;
    std::set<int> lidos;
    const LinhasCalculo* retidas = LinhasDoCalculo(idNfComercio);
    std::optional<int> manualTributada;  // the document's, read once
    const bool partilha = partilhaNoDestino(tr, idNfComercio);
    // A line without a row reads null rates and gets its row with the values.
    Rows r = open(tr,
                  QStringLiteral("select mci.id_nf_comercio_item, mci.vl_total, mci.vl_total_ajustado,"
                                 " mci.vl_desconto_ajustado, mci.vl_icms_subst, mci.vl_pis, mci.vl_cofins, mci.vl_icms,"
                                 " mci.vl_fcpst, mci.vl_frete_ajustado, mci.vl_seguro_ajustado, mci.vl_outras_ajustado,"
                                 " mci.vl_imposto_importacao, mci.vl_ipi, mci.vl_ipidevol, mci.vl_fcp, mci.vl_icms_uf_dest,"
                                 " mci.vl_fcpufdest, mci.po_icms_inter, mci.cd_situacao_tributaria, mci.cd_csosn, mc.dt_emissao,"
                                 " ic.po_aliquota_ibs_uf, ic.po_aliquota_ibs_mun, ic.po_aliquota_cbs, ic.po_red_ibs,"
                                 " ic.po_red_cbs, ic.po_dif_uf, ic.po_dif_mun, ic.po_dif_cbs,"
                                 " ic.st_tributado, tno.st_calcular_impostos, tno.st_informar_impostos_manual,"
                                 " fc.tp_financ_cfop"
                                 " from mov_nf_comercio_item mci"
                                 " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                 " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                 " left join fix_cfop fc on (fc.cd_cfop = tno.cd_cfop)"
                                 " left join mov_nf_comercio_ibs_cbs ic on (ic.id_nf_comercio_item = mci.id_nf_comercio_item)"
                                 " where mci.id_nf_comercio = :id"),
                  {{QStringLiteral("id"), idNfComercio}});
    for (; !r.eof(); r.next()) {
        const int item = r[0].asInteger();
        if (!pedidos.count(item) || !lidos.insert(item).second)
            continue;
        EntradaIBSCBS e;
        // Under Calcular a line's values are the calculation's, held until
        // the line is written.
        auto d = [&](const char* c) {
            if (retidas)
                if (const auto v = retidas->alterado(item, QString::fromLatin1(c)))
                    return platform::amountOf(*v);
            return decimalIBSCBS(r, c);
        };
        e.vlTotal = d("vl_total");
        e.vlTotalAjustado = d("vl_total_ajustado");
        e.vlDescontoAjustado = d("vl_desconto_ajustado");
        e.vlIcmsSubst = d("vl_icms_subst");
        e.vlPis = d("vl_pis");
        e.vlCofins = d("vl_cofins");
        e.vlIcms = d("vl_icms");
        e.vlFcpst = d("vl_fcpst");
        e.vlFreteAjustado = d("vl_frete_ajustado");
        e.vlSeguroAjustado = d("vl_seguro_ajustado");
        e.vlOutrasAjustado = d("vl_outras_ajustado");
        e.vlImpostoImportacao = d("vl_imposto_importacao");
        e.vlIpi = d("vl_ipi");
        e.vlIpiDevol = d("vl_ipidevol");
        e.vlFcp = d("vl_fcp");
        // The destination's share only where the NF-e carries it (ICMSUFDest:
        // such a destination and an interstate rate on the line).
        if (partilha && d("po_icms_inter") > Decimal()) {
            e.vlIcmsUfDest = d("vl_icms_uf_dest");
            e.vlFcpUfDest = d("vl_fcpufdest");
        }
        {
            auto texto = [&](const char* c) {
                if (retidas)
                    if (const auto v = retidas->alterado(item, QString::fromLatin1(c)))
                        return v->toString().trimmed();
                return r[c].asString().trimmed();
            };
            e.stRetido = texto("cd_situacao_tributaria").mid(1, 2) == QLatin1String("60")
                         || texto("cd_csosn") == QLatin1String("500");
        }
        e.anoEmissao = r["dt_emissao"].isNull() ? 0 : r["dt_emissao"].asDate().year();
        const auto regra = regras.find(item);
        if (regra != regras.end()) {
            const RegraIBSCBSLinha& g = regra->second;
            e.poIbsUf = g.uf;
            e.poIbsMun = g.mun;
            e.poCbs = g.cbs;
            e.poRedIbs = g.redIbs;
            e.poRedCbs = g.redCbs;
            e.tributado = g.tributado;
        } else {
            e.poIbsUf = d("po_aliquota_ibs_uf");
            e.poIbsMun = d("po_aliquota_ibs_mun");
            e.poCbs = d("po_aliquota_cbs");
            e.poRedIbs = d("po_red_ibs");
            e.poRedCbs = d("po_red_cbs");
            // A deferral the line's row holds (typed or imported): the rules leave none.
            e.poDifUf = d("po_dif_uf");
            e.poDifMun = d("po_dif_mun");
            e.poDifCbs = d("po_dif_cbs");
            e.tributado = r["st_tributado"].asString() == QLatin1String("S");
        }
        const bool mantemRegra = r["st_calcular_impostos"].asString() == QLatin1String("S")
                                 || r["st_informar_impostos_manual"].asString() == QLatin1String("S");
        const int tipo = r["tp_financ_cfop"].isNull() ? 0 : r["tp_financ_cfop"].asInteger();
        const ValoresIBSCBS v = CalculaIBSCBS(e);
        // The type's flags are the document's: every line takes the same columns.
        std::vector<Coluna> colunas{{QStringLiteral("id_nf_comercio_item"), QStringLiteral("integer")},
                                    {QStringLiteral("vl_item"), valor},
                                    {QStringLiteral("vl_bc_ibs_cbs"), valor},
                                    {QStringLiteral("vl_ibs_uf"), valor},
                                    {QStringLiteral("vl_ibs_mun"), valor},
                                    {QStringLiteral("vl_cbs"), valor}};
        std::vector<QVariant> valores{item,
                                      valorIBSCBS(v.vlItem),
                                      valorIBSCBS(v.vlBc),
                                      valorIBSCBS(v.vlIbsUf),
                                      valorIBSCBS(v.vlIbsMun),
                                      valorIBSCBS(v.vlCbs)};
        // Under a type that neither calculates the taxes nor takes them typed
        // in, the values' rule replaces the line's.
        if ((tipo == 1 || tipo == 2) && !mantemRegra && !manualTributada)
            manualTributada = regraManualTributada(tr, r["dt_emissao"].isNull() ? QDate() : r["dt_emissao"].asDate());
        const QVariant regraManual = (tipo == 1 || tipo == 2) ? manualTributada.value_or(kRegraIBSCBSManualTributada)
                                                              : kRegraIBSCBSManualNaoTributada;
        if (regra == regras.end()) {
            // The deferred values go with the values (a rule's row has none).
            for (const auto& [coluna, diferido] : {std::pair{"vl_dif_uf", v.vlDifUf}, std::pair{"vl_dif_mun", v.vlDifMun},
                                                   std::pair{"vl_dif_cbs", v.vlDifCbs}}) {
                colunas.push_back({QString::fromLatin1(coluna), valor});
                valores.push_back(valorIBSCBS(diferido));
            }
            if (!mantemRegra) {
                colunas.push_back({QStringLiteral("id_regra_ibs_cbs"), QStringLiteral("integer")});
                valores.push_back(regraManual);
            }
            if (!lote)
                lote.emplace(tr, QStringLiteral("mov_nf_comercio_ibs_cbs"), colunas, true);
            lote->add(valores);
        } else {
            std::vector<QVariant> linha = regra->second.colunas;
            if (!mantemRegra)
                linha[kColunaRegraIBSCBS] = regraManual;
            linha.insert(linha.end(), valores.begin() + 1, valores.end());
            if (!comRegra) {
                std::vector<Coluna> todas = colunasRegraIBSCBS();
                todas.insert(todas.end(), colunas.begin() + 1, colunas.end());
                comRegra.emplace(tr, QStringLiteral("mov_nf_comercio_ibs_cbs"), todas, true);
            }
            comRegra->add(linha);
        }
    }
    if (lote)
        lote->send();
    if (comRegra)
        comRegra->send();
    // A line the statement did not reach (its header or type gone) still
    // gets its row, without values; its rule, when it has one.
    platform::db::MergeBatch vazias(tr, QStringLiteral("mov_nf_comercio_ibs_cbs"),
                                    {{QStringLiteral("id_nf_comercio_item"), QStringLiteral("integer")}}, true);
    RegrasIBSCBSLinhas soRegra;
    for (int item : itens)
        if (!lidos.count(item) && !regras.count(item))
            vazias.add({item});
    vazias.send();
    for (const auto& [item, regra] : regras)
        if (!lidos.count(item))
            soRegra.emplace(item, regra);
    GravaRegrasIBSCBS(tr, soRegra);
}

std::set<int> ItensClassificadosIBSCBS(platform::db::Transaction& tr, int idNfComercio)
{
    std::set<int> r;
    for (Rows q = open(tr,
                       QStringLiteral("select ic.id_nf_comercio_item from mov_nf_comercio_item mci"
                                      " inner join mov_nf_comercio_ibs_cbs ic on (ic.id_nf_comercio_item = mci.id_nf_comercio_item)"
                                      " where mci.id_nf_comercio = :id and coalesce(ic.id_class_trib_ibs_cbs, 0) <> 0"),
                       {{QStringLiteral("id"), idNfComercio}});
         !q.eof(); q.next())
        r.insert(q[0].asInteger());
    return r;
}

void AtualizaTotaisIBSCBS(platform::db::Transaction& tr, int idNfComercio)
{
    Rows s = open(tr,
                  QStringLiteral("select coalesce(sum(ic.vl_bc_ibs_cbs), 0), coalesce(sum(ic.vl_dif_uf), 0),"
                                 " coalesce(sum(ic.vl_ibs_uf), 0), coalesce(sum(ic.vl_dif_mun), 0),"
                                 " coalesce(sum(ic.vl_ibs_mun), 0), coalesce(sum(ic.vl_dif_cbs), 0),"
                                 " coalesce(sum(ic.vl_cbs), 0), coalesce(sum(ic.vl_item), 0)"
                                 " from mov_nf_comercio_ibs_cbs ic inner join mov_nf_comercio_item mci"
                                 " on (mci.id_nf_comercio_item = ic.id_nf_comercio_item) where mci.id_nf_comercio = :id"),
                  {{QStringLiteral("id"), idNfComercio}});
    auto v = [&](int i) { return s[i].isNull() ? Decimal() : s[i].asDecimal(); };
    exec(tr,
         QStringLiteral("update mov_nf_comercio set vl_bc_ibs_cbs = :bc, vl_dif_uf = :dif_uf, vl_ibs_uf = :ibs_uf,"
                        " vl_dif_mun = :dif_mun, vl_ibs_mun = :ibs_mun, vl_dif_cbs = :dif_cbs, vl_cbs = :cbs,"
                        " vl_nf_tot = :tot, vl_ibs = :ibs, vl_dev_trib_uf = 0, vl_dev_trib_mun = 0, vl_dev_trib_cbs = 0,"
                        " vl_cred_pres_ibs = 0, vl_cred_pres_cond_sus_ibs = 0, vl_cred_pres_cbs = 0,"
                        " vl_cred_pres_cond_sus_cbs = 0 where id_nf_comercio = :id"),
         {{QStringLiteral("bc"), valorIBSCBS(v(0))},
          {QStringLiteral("dif_uf"), valorIBSCBS(v(1))},
          {QStringLiteral("ibs_uf"), valorIBSCBS(v(2))},
          {QStringLiteral("dif_mun"), valorIBSCBS(v(3))},
          {QStringLiteral("ibs_mun"), valorIBSCBS(v(4))},
          {QStringLiteral("dif_cbs"), valorIBSCBS(v(5))},
          {QStringLiteral("cbs"), valorIBSCBS(v(6))},
          {QStringLiteral("tot"), valorIBSCBS(v(7))},
          {QStringLiteral("ibs"), valorIBSCBS(v(2) + v(4))},
          {QStringLiteral("id"), idNfComercio}});
}

}  // namespace fiscal
