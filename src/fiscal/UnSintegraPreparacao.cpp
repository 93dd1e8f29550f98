#include "fiscal/UnSintegraPreparacao.h"

#include "platform/db/Sql.h"

#include <QHash>
#include <map>

namespace fiscal::sintegra {

using platform::Decimal;
using platform::db::Rows;

const std::vector<int>& ModelosSintegra()
{
    static const std::vector<int> modelos{1, 2, 4, 6, 7, 8, 21, 22, 33, 34, 35, 55};
    return modelos;
}

namespace {

// The shares are quotients rounded to six places, finer than the amounts'
// four: they are kept as millionths and applied exactly, the product
// rounded once to cents.
using Milionesimos = long long;

__int128 divideArredondando(__int128 numerador, __int128 denominador)
{
    if (denominador < 0) {
        numerador = -numerador;
        denominador = -denominador;
    }
    const __int128 q = numerador / denominador;
    const __int128 r = numerador % denominador;
    if (2 * (r < 0 ? -r : r) >= denominador)
        return numerador < 0 ? q - 1 : q + 1;
    return q;
}

// numerador / denominador rounded half up to six places; 0 for a
// denominator of zero or below.
Milionesimos razao6(Decimal numerador, Decimal denominador)
{
    if (denominador <= Decimal())
        return 0;
    return Milionesimos(divideArredondando(__int128(numerador.units()) * 1000000, denominador.units()));
}

// The exact sum of amount x share terms, in units of 1e-10 (amount units
// of 1e-4 times millionths).
struct SomaExata {
    __int128 v = 0;
    SomaExata& mais(Decimal valor)
    {
        v += __int128(valor.units()) * 1000000;
        return *this;
    }
    SomaExata& mais(Decimal valor, Milionesimos fator)
    {
        v += __int128(valor.units()) * fator;
        return *this;
    }
    // Rounded half up to cents.
    Decimal centavos() const { return Decimal::fromUnits(std::int64_t(divideArredondando(v, 100000000)) * 100); }
};

Decimal vezes(Decimal valor, Milionesimos fator) { return SomaExata().mais(valor, fator).centavos(); }

bool em(int valor, std::initializer_list<int> lista)
{
    for (int v : lista)
        if (v == valor)
            return true;
    return false;
}

QString modelosSql()
{
    QStringList m;
    for (int v : ModelosSintegra())
        m << QString::number(v);
    return m.join(QStringLiteral(", "));
}

}  // namespace

Decimal ValorPelaParte(Decimal valor, Decimal numerador, Decimal denominador)
{
    return vezes(valor, razao6(numerador, denominador));
}

void RateiaDocumento(const DocumentoRateio& doc, std::vector<ItemRateio>& itens)
{
    if (itens.empty())
        return;
    const Decimal despesas = doc.vlFrete + doc.vlSeguro + doc.vlOutras;
    Decimal valorProdutoIcms, valorProdutoSt;
    for (const ItemRateio& i : itens) {
        if (i.poAliqIcms > Decimal())
            valorProdutoIcms += i.vlTotalAjustado;
        if (em(i.idTributIcms, {10, 30, 60, 70}))
            valorProdutoSt += i.vlTotal;
    }
    const bool comProdutos = doc.vlProdutos > Decimal();
    const Milionesimos fatorLiquido = comProdutos ? razao6(doc.vlProdutos + despesas - doc.vlDesconto, doc.vlProdutos) : 0;
    Decimal aRatear = despesas - doc.vlDesconto;
    if (doc.somarIcms)
        aRatear += doc.vlIcms;

    ItemRateio* receptorBaseIcms = nullptr;
    ItemRateio* receptorIcms = nullptr;
    ItemRateio* receptorBaseSt = nullptr;
    ItemRateio* receptorIcmsSt = nullptr;
    Decimal totAjustado, totBaseIcms, totIcms, totBaseSt, totIcmsSt, totDesconto, totFrete, totSeguro, totOutras;
    int n = 0;
    for (ItemRateio& i : itens) {
        i.noItem = ++n;
        const Milionesimos parte = razao6(i.vlTotal, doc.vlProdutos);
        Milionesimos parteIcms = 0;
        if (em(i.idTributIcms, {0, 10, 20, 51, 90})) {
            parteIcms = valorProdutoIcms > Decimal() ? razao6(i.vlTotal, valorProdutoIcms - despesas) : 0;
            receptorBaseIcms = receptorIcms = &i;
        }
        Milionesimos parteSt = 0;
        if (em(i.idTributIcms, {10, 30, 60, 70})) {
            parteSt = valorProdutoSt > Decimal() ? razao6(i.vlTotal, valorProdutoSt) : 0;
            receptorBaseSt = receptorIcmsSt = &i;
        }
        if (i.poAliqIpi > Decimal()) {
            i.baseIpi = i.vlTotal;
            i.baseIsentoIpi = Decimal();
        } else {
            i.baseIpi = Decimal();
            i.baseIsentoIpi = i.vlTotal;
        }
        i.totalAjustado = SomaExata().mais(i.vlTotal).mais(i.vlIpi).mais(aRatear, parte).mais(doc.vlIcmsSubst, parteSt).centavos();
        i.cst = QString::number(i.idOrigemMerc) + QStringLiteral("%1").arg(i.idTributIcms, 2, 10, QLatin1Char('0'));
        i.baseIcms = comProdutos ? vezes(doc.vlBaseIcms, parteIcms) : i.vlBaseTotalIcms;
        i.baseIsentoIcms = i.poAliqIcms > Decimal() ? Decimal() : vezes(i.vlTotal, fatorLiquido);
        i.icms = comProdutos ? vezes(doc.vlIcms, parteIcms) : i.vlIcms;
        i.baseSt = vezes(doc.vlBaseIcmsSubst, parteSt);
        i.icmsSt = vezes(doc.vlIcmsSubst, parteSt);
        i.desconto = vezes(doc.vlDesconto, parte);
        i.frete = vezes(doc.vlFrete, parte);
        i.seguro = vezes(doc.vlSeguro, parte);
        i.outras = vezes(doc.vlOutras, parte);
        if (i.noCfop.trimmed().isEmpty())
            i.noCfop = QStringLiteral("1");
        if (i.cdCfop.trimmed().isEmpty())
            i.cdCfop = doc.cfopTipo;
        totAjustado += i.totalAjustado;
        totBaseIcms += i.baseIcms;
        totIcms += i.icms;
        totBaseSt += i.baseSt;
        totIcmsSt += i.icmsSt;
        totDesconto += i.desconto;
        totFrete += i.frete;
        totSeguro += i.seguro;
        totOutras += i.outras;
    }

    // The last item receives what no earlier item qualified for, and every
    // other difference; the differences stay inside the document.
    ItemRateio& ultimo = itens.back();
    if (ultimo.baseIcms > Decimal() || !receptorBaseIcms)
        receptorBaseIcms = &ultimo;
    if (ultimo.icms > Decimal() || !receptorIcms)
        receptorIcms = &ultimo;
    if (ultimo.baseSt > Decimal() || !receptorBaseSt)
        receptorBaseSt = &ultimo;
    if (ultimo.icmsSt > Decimal() || !receptorIcmsSt)
        receptorIcmsSt = &ultimo;
    ultimo.totalAjustado += doc.vlTotalNf - totAjustado;
    receptorBaseIcms->baseIcms += doc.vlBaseIcms - totBaseIcms;
    receptorIcms->icms += doc.vlIcms - totIcms;
    receptorBaseSt->baseSt += doc.vlBaseIcmsSubst - totBaseSt;
    receptorIcmsSt->icmsSt += doc.vlIcmsSubst - totIcmsSt;
    ultimo.desconto += doc.vlDesconto - totDesconto;
    ultimo.frete += doc.vlFrete - totFrete;
    ultimo.seguro += doc.vlSeguro - totSeguro;
    ultimo.outras += doc.vlOutras - totOutras;

    for (ItemRateio& i : itens) {
        const Decimal outras = i.totalAjustado - i.baseIcms - i.baseIsentoIcms;
        i.baseOutrasIcms = outras.isNegative() ? Decimal() : outras;
    }
}

namespace {

void rateiaDocumentosMarcados(GeracaoSintegra& g, const QString& noPeriodo)
{
    auto& tr = *g.tr;
    std::map<int, DocumentoRateio> docs;
    for (Rows r = platform::db::stream(
             tr,
             QStringLiteral("select nf.id_nf_comercio, nf.vl_produtos, nf.vl_frete, nf.vl_seguro, nf.vl_out_despesas, nf.vl_desconto,"
                            " nf.vl_base_icms, nf.vl_icms, nf.vl_base_icms_subst, nf.vl_icms_subst, nf.vl_total_nf, tno.st_somar_icms,"
                            " tno.cd_cfop from mov_nf_comercio nf join tab_nat_operacao tno on tno.id_nat_operacao = nf.id_nat_operacao"
                            " where nf.st_gerar_sintegra = 'C' and")
                 + noPeriodo,
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        DocumentoRateio d;
        d.id = r[0].asInteger();
        d.vlProdutos = r[1].asDecimal();
        d.vlFrete = r[2].asDecimal();
        d.vlSeguro = r[3].asDecimal();
        d.vlOutras = r[4].asDecimal();
        d.vlDesconto = r[5].asDecimal();
        d.vlBaseIcms = r[6].asDecimal();
        d.vlIcms = r[7].asDecimal();
        d.vlBaseIcmsSubst = r[8].asDecimal();
        d.vlIcmsSubst = r[9].asDecimal();
        d.vlTotalNf = r[10].asDecimal();
        d.somarIcms = r[11].asString().trimmed() == QLatin1String("S");
        d.cfopTipo = r[12].asString().trimmed();
        docs.emplace(d.id, d);
    }
    if (docs.empty())
        return;

    std::map<int, std::vector<ItemRateio>> itens;
    for (Rows r = platform::db::stream(
             tr,
             QStringLiteral("select i.id_nf_comercio, i.id_nf_comercio_item, i.vl_total, i.vl_total_ajustado, i.po_aliq_ipi, i.po_aliq_icms,"
                            " i.vl_ipi, i.vl_base_total_icms, i.vl_icms, i.id_tribut_icms, p.id_origem_merc, i.no_cfop, i.cd_cfop"
                            " from mov_nf_comercio_item i join mov_nf_comercio nf on nf.id_nf_comercio = i.id_nf_comercio"
                            " left join cad_produto p on p.id_produto = i.id_produto"
                            " where nf.st_gerar_sintegra = 'C' and")
                 + noPeriodo + QStringLiteral(" order by i.id_nf_comercio, i.id_nf_comercio_item"),
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        ItemRateio i;
        i.id = r[1].asInteger();
        i.vlTotal = r[2].asDecimal();
        i.vlTotalAjustado = r[3].asDecimal();
        i.poAliqIpi = r[4].asDecimal();
        i.poAliqIcms = r[5].asDecimal();
        i.vlIpi = r[6].asDecimal();
        i.vlBaseTotalIcms = r[7].asDecimal();
        i.vlIcms = r[8].asDecimal();
        i.idTributIcms = r[9].asInteger();
        i.idOrigemMerc = r[10].asInteger();
        i.noCfop = r[11].asString();
        i.cdCfop = r[12].asString();
        itens[r[0].asInteger()].push_back(i);
    }

    using Col = platform::db::MergeBatch::Column;
    const QString dinheiro = QStringLiteral("numeric(18,2)");
    platform::db::MergeBatch lote(
        tr, QStringLiteral("MOV_NF_COMERCIO_ITEM"),
        {Col{QStringLiteral("ID_NF_COMERCIO_ITEM"), QStringLiteral("integer")}, Col{QStringLiteral("VL_BASE_IPI"), dinheiro},
         Col{QStringLiteral("VL_BASE_ISENTO_IPI"), dinheiro}, Col{QStringLiteral("VL_BASE_OUTRAS_IPI"), dinheiro},
         Col{QStringLiteral("VL_TOTAL_AJUSTADO"), dinheiro}, Col{QStringLiteral("CD_SITUACAO_TRIBUTARIA"), QStringLiteral("varchar(3)")},
         Col{QStringLiteral("VL_BASE_TOTAL_ICMS"), dinheiro}, Col{QStringLiteral("VL_BASE_ISENTO_ICMS"), dinheiro},
         Col{QStringLiteral("VL_BASE_OUTRAS_ICMS"), dinheiro}, Col{QStringLiteral("VL_ICMS"), dinheiro},
         Col{QStringLiteral("VL_BASE_ICMS_SUBST"), dinheiro}, Col{QStringLiteral("VL_ICMS_SUBST"), dinheiro},
         Col{QStringLiteral("VL_FRETE_AJUSTADO"), dinheiro}, Col{QStringLiteral("VL_SEGURO_AJUSTADO"), dinheiro},
         Col{QStringLiteral("VL_OUTRAS_AJUSTADO"), dinheiro}, Col{QStringLiteral("VL_DESCONTO_AJUSTADO"), dinheiro},
         Col{QStringLiteral("NO_CFOP"), QStringLiteral("char(1)")}, Col{QStringLiteral("CD_CFOP"), QStringLiteral("varchar(4)")},
         Col{QStringLiteral("NO_ITEM"), QStringLiteral("integer")}},
        false);
    auto d = [](const Decimal& v) { return platform::db::dec(v); };
    for (auto& [id, lista] : itens) {
        const auto doc = docs.find(id);
        if (doc == docs.end())
            continue;
        RateiaDocumento(doc->second, lista);
        for (const ItemRateio& i : lista)
            lote.add({i.id, d(i.baseIpi), d(i.baseIsentoIpi), d(Decimal()), d(i.totalAjustado), i.cst, d(i.baseIcms), d(i.baseIsentoIcms),
                      d(i.baseOutrasIcms), d(i.icms), d(i.baseSt), d(i.icmsSt), d(i.frete), d(i.seguro), d(i.outras), d(i.desconto),
                      i.noCfop.trimmed().left(1), i.cdCfop.trimmed().isEmpty() ? QVariant() : QVariant(i.cdCfop.trimmed()), i.noItem});
    }
    lote.send();

    // The documents take their model and state, and enter the file.
    platform::db::exec(tr,
                       QStringLiteral("update mov_nf_comercio nf set"
                                      " id_modelo_doc_fiscal = (select tno.id_modelo_doc_fiscal from tab_nat_operacao tno"
                                      "   where tno.id_nat_operacao = nf.id_nat_operacao),"
                                      " id_modelo_doc = coalesce((select tno.id_modelo_doc from tab_nat_operacao tno"
                                      "   where tno.id_nat_operacao = nf.id_nat_operacao), nf.id_modelo_doc),"
                                      " sg_estado = coalesce((select first 1 c.sg_estado from cad_end_pessoa e"
                                      "   join tab_cidade c on c.id_cidade = e.id_cidade"
                                      "   where e.id_pessoa = nf.id_destinatario_remetente and e.st_fatura = 'S' order by e.id_end_pessoa),"
                                      "   nf.sg_estado),"
                                      " st_gerar_sintegra = 'S'"
                                      " where nf.st_gerar_sintegra = 'C' and")
                           + noPeriodo,
                       ParametrosPeriodo(g));
}

}  // namespace

void PreparaDocumentos(GeracaoSintegra& g)
{
    auto& tr = *g.tr;
    const auto p = ParametrosPeriodo(g);
    const QString modelos = modelosSql();
    // A document is in range when it left or entered on or after the first
    // day and was issued on or before the last. One issued before the month
    // and moved after it is reported outside the month either way, so only
    // those issued or moved inside it are looked for (through the indexes
    // of both days, never the history).
    const QString noPeriodo = QStringLiteral(
        " nf.id_empresa = :empresa and nf.dt_saida_entrada >= :ini and nf.dt_emissao <= :fim"
        " and (nf.dt_saida_entrada between :ini and :fim or nf.dt_emissao between :ini and :fim)");
    const QString doArquivo = QStringLiteral(" nf.id_empresa = :empresa and nf.dt_sintegra between :ini and :fim");

    platform::db::Savepoint ponto(tr);
    // 1. The fiscal model of the operation type.
    platform::db::exec(tr,
                       QStringLiteral("update mov_nf_comercio nf set id_modelo_doc_fiscal = (select tno.id_modelo_doc_fiscal"
                                      " from tab_nat_operacao tno where tno.id_nat_operacao = nf.id_nat_operacao) where")
                           + noPeriodo
                           + QStringLiteral(" and nf.id_modelo_doc_fiscal is distinct from (select tno.id_modelo_doc_fiscal"
                                            " from tab_nat_operacao tno where tno.id_nat_operacao = nf.id_nat_operacao)"),
                       p);
    // 2. A document of a model that takes part enters the file, whether it
    // had no mark or an "N": Calcular writes "N" for the models it does not
    // count (4 and 33 to 35 among them, which the file takes), and step 1
    // may just have given the document a model that takes part.
    platform::db::exec(tr,
                       QStringLiteral("update mov_nf_comercio nf set st_gerar_sintegra = 'S' where") + noPeriodo
                           + QStringLiteral(" and nf.id_modelo_doc_fiscal in (%1) and (nf.st_gerar_sintegra is null"
                                            " or nf.st_gerar_sintegra = 'N')")
                                 .arg(modelos),
                       p);
    // 3. The date it is reported under: the entry's date for entries, the
    // issue date otherwise.
    platform::db::exec(tr,
                       QStringLiteral("update mov_nf_comercio nf set dt_sintegra = case when nf.id_tp_mov_estoque in (1, 3, 5)"
                                      " then nf.dt_saida_entrada else nf.dt_emissao end where")
                           + noPeriodo
                           + QStringLiteral(" and nf.id_modelo_doc_fiscal in (%1) and nf.dt_sintegra is distinct from"
                                            " case when nf.id_tp_mov_estoque in (1, 3, 5) then nf.dt_saida_entrada else nf.dt_emissao end")
                                 .arg(modelos),
                       p);
    // 4. The documents marked "C" of the company and range: the header's
    // amounts spread over their items.
    rateiaDocumentosMarcados(g, noPeriodo);
    // 5. A cancelled document is reported with zero amounts.
    platform::db::exec(tr,
                       QStringLiteral("update mov_nf_comercio nf set vl_fator_sintegra = case when nf.id_st_nf = 4 then 0 else 1 end where")
                           + doArquivo
                           + QStringLiteral(" and nf.vl_fator_sintegra is distinct from case when nf.id_st_nf = 4 then 0 else 1 end"),
                       p);
    // 6. The items, in one pass driven by their documents: the CFOP choice
    // (the first when none), their document's mark and date; and, for the
    // items the file takes, the CFOP of the operation type when they have
    // none and 0 for the null amounts the records add up.
    const QString noArquivo = QStringLiteral("(nf.st_gerar_sintegra = 'S' and nf.dt_sintegra between :ini and :fim)");
    auto zeraNulo = [&](const char* coluna) {
        return QStringLiteral(" case when %1 then coalesce(i.%2, 0) else i.%2 end %2,").arg(noArquivo, QLatin1String(coluna));
    };
    platform::db::exec(
        tr,
        QStringLiteral("merge into mov_nf_comercio_item d using (select i.id_nf_comercio_item, nf.dt_sintegra, nf.st_gerar_sintegra,"
                       " coalesce(i.no_cfop, '1') no_cfop,")
            + zeraNulo("vl_base_icms_subst") + zeraNulo("vl_icms_subst") + zeraNulo("vl_ipi")
            + QStringLiteral(" case when i.cd_cfop is null and %1 then case coalesce(i.no_cfop, '1') when '1' then tno.cd_cfop"
                             " when '2' then tno.cd_cfop2 end else i.cd_cfop end cd_cfop"
                             " from mov_nf_comercio nf join mov_nf_comercio_item i on i.id_nf_comercio = nf.id_nf_comercio"
                             " join tab_nat_operacao tno on tno.id_nat_operacao = nf.id_nat_operacao"
                             " where ((")
                  .arg(noArquivo)
            + noPeriodo + QStringLiteral(") or (") + doArquivo
            + QStringLiteral(")) and (i.no_cfop is null or i.dt_sintegra is distinct from nf.dt_sintegra"
                             " or i.st_gerar_sintegra is distinct from nf.st_gerar_sintegra or (%1 and (i.cd_cfop is null"
                             " or i.vl_base_icms_subst is null or i.vl_icms_subst is null or i.vl_ipi is null)))) s"
                             " on d.id_nf_comercio_item = s.id_nf_comercio_item when matched then update set"
                             " no_cfop = s.no_cfop, dt_sintegra = s.dt_sintegra, st_gerar_sintegra = s.st_gerar_sintegra,"
                             " cd_cfop = s.cd_cfop, vl_base_icms_subst = s.vl_base_icms_subst, vl_icms_subst = s.vl_icms_subst,"
                             " vl_ipi = s.vl_ipi")
                  .arg(noArquivo),
        p);
    ponto.release();
    tr.commitWork();
}

}  // namespace fiscal::sintegra
