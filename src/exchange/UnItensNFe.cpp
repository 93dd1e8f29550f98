#include "exchange/UnPartesNFe.h"

#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

using namespace platform::db;
using platform::Decimal;

namespace {

QString ajustaItem(const QString& s, int n) { return s.left(n).trimmed(); }
QString limpaItem(const QString& s, int n) { return TratarTextoNFe(ajustaItem(s, n)); }
void elItem(QXmlStreamWriter& w, const char* nome, const QString& valor) { w.writeTextElement(QString::fromLatin1(nome), valor); }
QString semPontosItem(QString s) { return s.remove(QLatin1Char('.')); }

// A number written with a point, without the zeros that end its decimals.
QString semZerosItem(QString s)
{
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

// The quantity as the quantity mask shows it, four places at most.
Decimal quantidadeItem(const Decimal& q)
{
    const QString mascara = shared::displayMasks().sMascaraQuantidade.trimmed();
    const QString texto = shared::formatMasked(q, mascara.isEmpty() ? QStringLiteral("#,##0.###") : mascara);
    const auto lido = Decimal::parseBrazilian(QString(texto).remove(QLatin1Char('.')));
    return lido ? *lido : q;
}

void pisCofinsNaoTributados(QXmlStreamWriter& w)
{
    w.writeStartElement(QStringLiteral("PIS"));
    w.writeStartElement(QStringLiteral("PISNT"));
    elItem(w, "CST", QStringLiteral("08"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("COFINS"));
    w.writeStartElement(QStringLiteral("COFINSNT"));
    elItem(w, "CST", QStringLiteral("08"));
    w.writeEndElement();
    w.writeEndElement();
}

// "NN.NN" of a service-list code ("1401", "14.01").
QString listaServicoItem(const QString& codigo)
{
    const QString d = SomenteNumerosNFe(codigo).right(4).rightJustified(4, QLatin1Char('0'));
    return d.left(2) + QLatin1Char('.') + d.mid(2);
}

void linhaComplementar(QXmlStreamWriter& w, exchange::DocumentoNFe& d, Rows& mc)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const QString cfop = scalarOr<QString>(tr, QStringLiteral("select cd_cfop from tab_nat_operacao where id_nat_operacao = :id"),
                                           {{"id", mc["ID_NAT_OPERACAO"].asInteger()}}, QString());
    w.writeStartElement(QStringLiteral("det"));
    w.writeAttribute(QStringLiteral("nItem"), QStringLiteral("1"));
    w.writeStartElement(QStringLiteral("prod"));
    elItem(w, "cProd", QStringLiteral("0"));
    elItem(w, "cEAN", QStringLiteral("SEM GTIN"));
    elItem(w, "xProd", QStringLiteral("COMPLEMENTO DE IMPOSTOS"));
    elItem(w, "NCM", QStringLiteral("00000000"));
    elItem(w, "CFOP", limpaItem(cfop, 4));
    elItem(w, "uCom", QStringLiteral("UN"));
    elItem(w, "qCom", QStringLiteral("0.0000"));
    elItem(w, "vUnCom", QStringLiteral("0.0000"));
    elItem(w, "vProd", QStringLiteral("0.00"));
    elItem(w, "cEANTrib", QStringLiteral("SEM GTIN"));
    elItem(w, "uTrib", QStringLiteral("UN"));
    elItem(w, "qTrib", QStringLiteral("0.0000"));
    elItem(w, "vUnTrib", QStringLiteral("0.0000"));
    elItem(w, "indTot", QStringLiteral("1"));
    w.writeEndElement();  // prod
    w.writeStartElement(QStringLiteral("imposto"));
    w.writeStartElement(QStringLiteral("ICMS"));
    const bool sn = d.usaCSOSN == QLatin1String("S");
    w.writeStartElement(sn ? QStringLiteral("ICMSSN900") : QStringLiteral("ICMS90"));
    elItem(w, "orig", QStringLiteral("0"));
    elItem(w, sn ? "CSOSN" : "CST", sn ? QStringLiteral("900") : QStringLiteral("90"));
    // The rate of the company's own state on the issue date, as a percentage.
    const Decimal aliquota = RetornaAliquotaICMSUF(d.ufEmpresa, d.ufEmpresa, mc["DT_EMISSAO"].asDate());
    const Decimal base = mc["VL_BASE_ICMS"].asDecimal(), icms = mc["VL_ICMS"].asDecimal();
    if (base > Decimal() || icms > Decimal()) {
        elItem(w, "modBC", QStringLiteral("3"));
        elItem(w, "vBC", FormatarNumeroXML(2, base));
        elItem(w, "pICMS", FormatarNumeroXML(2, aliquota));
        elItem(w, "vICMS", FormatarNumeroXML(2, icms));
    }
    const Decimal baseST = mc["VL_BASE_ICMS_SUBST"].asDecimal(), icmsST = mc["VL_ICMS_SUBST"].asDecimal();
    if (baseST > Decimal() || icmsST > Decimal()) {
        elItem(w, "modBCST", QStringLiteral("5"));
        elItem(w, "vBCST", FormatarNumeroXML(2, baseST));
        elItem(w, "pICMSST", FormatarNumeroXML(2, aliquota));
        elItem(w, "vICMSST", FormatarNumeroXML(2, icmsST));
    }
    w.writeEndElement();
    w.writeEndElement();  // ICMS
    pisCofinsNaoTributados(w);
    w.writeEndElement();  // imposto
    w.writeEndElement();  // det
}

void linhaProduto(QXmlStreamWriter& w, exchange::DocumentoNFe& d, Rows& mc, Rows& it)
{
    const QString codigo = it["P_CD_PRODUTO"].asString().trimmed();
    const QString ncm = limpaItem(semPontosItem(it["P_DS_CODIGO_IPI"].asString().trimmed()), 8);
    if (ncm.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o NCM do produto %1 para a NF-e.").arg(codigo));
    // The product's code in the NF-e is its manufacturer's code, which the
    // layout requires.
    const QString codigoNFe = limpaItem(it["P_CD_PRODUTO_FAB"].asString(), 60);
    if (codigoNFe.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o código do fabricante do produto %1 - %2: é o código do produto na NF-e.")
                                 .arg(codigo, it["NM_PRODUTO"].asString().trimmed()));
    const QString cest = it["P_CD_CEST"].asString().trimmed();
    if (!cest.isEmpty() && !QRegularExpression(QStringLiteral("^[0-9]{7}$")).match(cest).hasMatch())
        platform::ui::refuse(QStringLiteral("O código CEST do produto %1 está fora do padrão de 7 dígitos").arg(codigo));
    QString escala, cnpjFab;
    if (!cest.isEmpty()) {
        // "N" when the company is under clause 23 and the product in annex 27.
        const bool clausula = exchange::textoNFe(QStringLiteral("select ST_CLAU_23_CONV_52_2017 from cad_pessoa where id_pessoa = :id"),
                                                 {{"id", d.idEmpresa}}) == QLatin1String("S");
        const bool anexo = exchange::textoNFe(QStringLiteral("select ST_ANEXO_27_CONV_52_2017 from cad_produto where id_produto = :id"),
                                              {{"id", it["ID_PRODUTO"].asInteger()}}) == QLatin1String("S");
        escala = clausula && anexo ? QStringLiteral("N") : QStringLiteral("S");
        if (escala == QLatin1String("N")) {
            const int fab = it["P_ID_FABRICA"].asInteger();
            if (fab == 0)
                platform::ui::refuse(QStringLiteral("Faltou informar o fabricante do produto %1. Vide Cláusula 23 do Convênio ICMS 52/2017").arg(codigo));
            cnpjFab = exchange::textoNFe(QStringLiteral("select no_cnpj_cpf from cad_pessoa where id_pessoa = :id"), {{"id", fab}});
            if (cnpjFab.size() != 14)
                platform::ui::refuse(QStringLiteral("Faltou informar o CNPJ do fabricante do produto %1. Vide Cláusula 23 do Convênio ICMS 52/2017").arg(codigo));
        }
    }
    const QString cfop = limpaItem(it["CD_CFOP"].asString(), 4);
    const QString gtin = it["P_CD_GTIN"].asString().trimmed();
    const QString ean = gtin.isEmpty() ? QStringLiteral("SEM GTIN") : TratarTextoNFe(semPontosItem(ajustaItem(gtin, 14)));
    const QString unidade = limpaItem(it["P_DS_UNIDADE"].asString(), 6);
    const QString uCom = unidade.isEmpty() ? QStringLiteral("UN") : unidade;
    const Decimal q = quantidadeItem(it["QT_PRODUTO"].asDecimal());
    const QString qTexto = semZerosItem(FormatarNumeroXML(4, q));
    const Decimal total = it["VL_TOTAL"].asDecimal();
    static const QStringList cfopsExportacao = {"1501", "2501", "5501", "5502", "5504", "5505", "6501", "6502", "6504", "6505"};
    const bool exportacao = (d.tpNF == QLatin1String("1") && d.idDest == 3) || cfopsExportacao.contains(cfop);
    QString uTrib, qTrib, vUnTrib;
    if (exportacao) {
        uTrib = limpaItem(exchange::textoNFe(QStringLiteral("select u.cd_unid_medida from cad_produto p inner join tab_unid_medida u"
                                                            " on (u.id_unid_medida = p.id_unid_trib) where p.id_produto = :id"),
                                             {{"id", it["ID_PRODUTO"].asInteger()}}),
                          6);
        if (uTrib.isEmpty())
            platform::ui::refuse(QStringLiteral("Informe a unidade tributável do produto %1 para a NF-e de exportação.").arg(codigo));
        const Decimal fator = exchange::decimalNFe(QStringLiteral("select VL_FATOR_UNID_TRIB from cad_produto where id_produto = :id"),
                                                   {{"id", it["ID_PRODUTO"].asInteger()}});
        const Decimal qt = q * fator;
        qTrib = FormatarNumeroXML(4, qt);
        vUnTrib = FormataValorXML(qt, total);
    } else {
        uTrib = uCom;
        qTrib = qTexto;
        vUnTrib = FormataValorXML(q, total);
    }

    w.writeStartElement(QStringLiteral("det"));
    w.writeAttribute(QStringLiteral("nItem"), QString::number(d.nItem));
    w.writeStartElement(QStringLiteral("prod"));
    elItem(w, "cProd", codigoNFe);
    elItem(w, "cEAN", ean);
    elItem(w, "xProd", limpaItem(it["NM_PRODUTO"].asString(), 120).trimmed());
    elItem(w, "NCM", ncm);
    // The CEST names the goods of a tax-substitution regime: a product
    // without one gets no CEST (the layout leaves the group out), never a
    // code of zeros that names none.
    if (!cest.isEmpty()) {
        elItem(w, "CEST", limpaItem(semPontosItem(cest), 8));
        elItem(w, "indEscala", escala);
        if (escala == QLatin1String("N"))
            elItem(w, "CNPJFab", cnpjFab);
    }
    const QString benef = it["CD_BENEF"].asString().trimmed();
    if (!benef.isEmpty())
        elItem(w, "cBenef", benef == QLatin1String("VAZIO") ? QString() : it["CD_BENEF"].asString());
    const int zfm = it["P_ID_CLAS_IBS_ZFM"].asInteger();
    if (!d.suframaDestinatario.isEmpty() && zfm != 0)
        elItem(w, "tpCredPresIBSZFM", exchange::codigoOpcaoNFe(zfm).trimmed());
    const QString ex = limpaItem(semPontosItem(it["P_CD_EX_TIPI"].asString().trimmed()), 3);
    if (!ex.isEmpty())
        elItem(w, "EXTIPI", ex);
    elItem(w, "CFOP", cfop);
    elItem(w, "uCom", uCom);
    elItem(w, "qCom", qTexto);
    elItem(w, "vUnCom", FormataValorXML(q, total));
    elItem(w, "vProd", FormatarNumeroXML(2, total));
    elItem(w, "cEANTrib", ean);
    elItem(w, "uTrib", uTrib);
    elItem(w, "qTrib", qTrib);
    elItem(w, "vUnTrib", vUnTrib);
    static const std::pair<const char*, const char*> outros[] = {
        {"vFrete", "VL_FRETE_AJUSTADO"}, {"vSeg", "VL_SEGURO_AJUSTADO"}, {"vDesc", "VL_DESCONTO_AJUSTADO"}, {"vOutro", "VL_OUTRAS_AJUSTADO"}};
    for (const auto& [tag, coluna] : outros) {
        const Decimal v = it[coluna].asDecimal();
        if (v > Decimal())
            elItem(w, tag, FormatarNumeroXML(2, v));
    }
    elItem(w, "indTot", QStringLiteral("1"));
    if (d.cfopOperacao.startsWith(QLatin1Char('3'))) {
        w.writeStartElement(QStringLiteral("DI"));
        elItem(w, "nDI", TratarTextoNFe(mc["DS_DI"].asString().trimmed().right(15).rightJustified(15, QLatin1Char('0')).trimmed()));
        elItem(w, "dDI", FormatarDataXML(mc["DT_DI"].asDate()));
        elItem(w, "xLocDesemb", limpaItem(mc["NM_LOCAL_DESEMBARACO"].asString(), 60));
        elItem(w, "UFDesemb", limpaItem(mc["SG_ESTADO_DESEMBARACO"].asString(), 2));
        elItem(w, "dDesemb", FormatarDataXML(mc["DT_DESEMBARACO"].asDate()));
        elItem(w, "tpViaTransp", limpaItem(exchange::codigoOpcaoNFe(mc["ID_VIA_TRANSP_IMP"].asInteger()), 2));
        if (mc["ID_VIA_TRANSP_IMP"].asInteger() == -293)
            elItem(w, "vAFRMM", FormatarNumeroXML(2, mc["VL_AFRMM_IMP"].asDecimal()));
        elItem(w, "tpIntermedio", limpaItem(exchange::codigoOpcaoNFe(mc["ID_INTERMEDIO_IMP"].asInteger()), 2));
        if (mc["ID_INTERMEDIO_IMP"].asInteger() != -305) {
            elItem(w, "CNPJ", ajustaItem(mc["NO_CNPJ_IMP"].asString(), 14));
            elItem(w, "UFTerceiro", limpaItem(mc["SG_UF_TERCEIRO_IMP"].asString(), 2));
        }
        elItem(w, "cExportador", limpaItem(d.codigoDestinatario, 60));
        w.writeStartElement(QStringLiteral("adi"));
        elItem(w, "nAdicao", QStringLiteral("1"));
        elItem(w, "nSeqAdic", QStringLiteral("1"));
        const int fab = it["P_ID_FABRICA"].asInteger();
        const QString cFab = exchange::textoNFe(QStringLiteral("select cd_pessoa from cad_pessoa where id_pessoa = :id"), {{"id", fab}});
        if (limpaItem(cFab, 60).isEmpty())
            platform::ui::refuse(QStringLiteral("Informe o fabricante (com seu código) do produto %1 para a NF-e de importação.").arg(codigo));
        elItem(w, "cFabricante", limpaItem(cFab, 60));
        w.writeEndElement();  // adi
        w.writeEndElement();  // DI
    }
    const QString draw = ajustaItem(it["NO_ACDRAW_EXP"].asString(), 11);
    const QString re = mc["NO_REGISTRO_EXPORTACAO"].asString().trimmed();
    if ((d.cfopOperacao == QLatin1String("3503") || d.cfopOperacao == QLatin1String("7501")) && d.finNFe != 2 && !re.isEmpty()) {
        w.writeStartElement(QStringLiteral("detExport"));
        if (!draw.isEmpty())
            elItem(w, "nDraw", draw);
        w.writeStartElement(QStringLiteral("exportInd"));
        elItem(w, "nRE", ajustaItem(re, 12));
        elItem(w, "chNFe", mc["CD_CHAVE_ACESSO_NFE"].asString().trimmed());
        elItem(w, "qExport", qTexto);
        w.writeEndElement();
        w.writeEndElement();
    } else if (!draw.isEmpty() && d.cfopOperacao.startsWith(QLatin1Char('7'))) {
        w.writeStartElement(QStringLiteral("detExport"));
        elItem(w, "nDraw", draw);
        w.writeEndElement();
    }
    const QString pedido = TratarTextoNFe(it["DS_PEDIDO_CLIENTE"].asString().trimmed()).left(15).trimmed();
    if (!pedido.isEmpty())
        elItem(w, "xPed", pedido);
    const QString itemPedido = TratarTextoNFe(it["NO_ITEM_PEDIDO_CLIENTE"].asString().trimmed());
    if (!itemPedido.isEmpty())
        elItem(w, "nItemPed", itemPedido);
    w.writeEndElement();  // prod

    w.writeStartElement(QStringLiteral("imposto"));
    if (d.vTotTrib)
        elItem(w, "vTotTrib", FormatarNumeroXML(2, it["VL_OUTROS_TRIBUTOS"].asDecimal() + it["VL_OUTROS_TRIBUTOS_EST"].asDecimal()));
    bool blocoClassico = true;
    const bool compraGov2 = !mc["ID_TP_OPERACAO_GOVERNAMENTAL"].isNull()
                            && exchange::codigoOpcaoNFe(mc["ID_TP_OPERACAO_GOVERNAMENTAL"].asInteger()).trimmed() == QLatin1String("2");
    if (d.finNFe == 5 || d.finNFe == 6 || compraGov2)
        blocoClassico = exchange::codigoOpcaoNFe(d.idTipoNFDebito).trimmed() == QLatin1String("3");
    const auto& grupos = exchange::gruposSolicitacaoNFe();
    if (blocoClassico)
        grupos.impostosItem(w, d, it);
    grupos.ibsCbsItem(w, d, it, false);
    w.writeEndElement();  // imposto
    grupos.ibsCbsItem(w, d, it, true);
    w.writeEndElement();  // det
    ++d.nItem;
}

void linhaServico(QXmlStreamWriter& w, exchange::DocumentoNFe& d, Rows& s, const Decimal& aliquotaISS)
{
    const QString unidade = limpaItem(s["ds_unidade"].asString(), 6);
    const QString u = unidade.isEmpty() ? QStringLiteral("UN") : unidade;
    const Decimal total = s["vl_total_servico"].asDecimal();
    w.writeStartElement(QStringLiteral("det"));
    w.writeAttribute(QStringLiteral("nItem"), QString::number(d.nItem));
    w.writeStartElement(QStringLiteral("prod"));
    elItem(w, "cProd", limpaItem(s["cd_servico"].asString(), 60));
    elItem(w, "cEAN", QString());
    elItem(w, "xProd", limpaItem(s["nm_servico"].asString(), 120));
    // A service has no NCM: the layout takes "00" for it.
    elItem(w, "NCM", QStringLiteral("00"));
    elItem(w, "CFOP", limpaItem(s["cd_cfop3"].asString(), 4));
    elItem(w, "uCom", u);
    elItem(w, "qCom", FormatarNumeroXML(4, s["qt_servico"].asDecimal()));
    elItem(w, "vUnCom", FormatarNumeroXML(4, s["vl_unitario"].asDecimal()));
    elItem(w, "vProd", FormatarNumeroXML(2, total));
    elItem(w, "cEANTrib", QString());
    elItem(w, "uTrib", u);
    elItem(w, "qTrib", FormatarNumeroXML(4, s["qt_servico"].asDecimal()));
    elItem(w, "vUnTrib", FormatarNumeroXML(4, s["vl_unitario"].asDecimal()));
    elItem(w, "indTot", QStringLiteral("1"));
    w.writeEndElement();  // prod
    w.writeStartElement(QStringLiteral("imposto"));
    w.writeStartElement(QStringLiteral("ISSQN"));
    elItem(w, "vBC", FormatarNumeroXML(2, total));
    elItem(w, "vAliq", FormatarNumeroXML(2, aliquotaISS));
    elItem(w, "vISSQN", FormatarNumeroXML(2, total * aliquotaISS / Decimal::fromInt64(100)));
    elItem(w, "cMunFG", d.cMunFG);
    elItem(w, "cListServ", listaServicoItem(s["cd_servico_nfe"].asString()));
    elItem(w, "indISS", QStringLiteral("1"));
    elItem(w, "indIncentivo", QStringLiteral("2"));
    w.writeEndElement();  // ISSQN
    pisCofinsNaoTributados(w);
    w.writeEndElement();  // imposto
    if (const auto& grupos = exchange::gruposSolicitacaoNFe(); grupos.valorItemServico)
        grupos.valorItemServico(w, d);
    w.writeEndElement();  // det
    d.totalServicos += total;
    ++d.nItem;
}

}  // namespace

QString FormataValorXML(const Decimal& qtde, const Decimal& total)
{
    if (qtde.isZero())
        return QStringLiteral("0");
    // The unit value is a ratio written with up to ten places, beyond the
    // four a Decimal holds: it is worked exactly on the two values' units,
    // truncated, and accepted only when the quantity times it gives the
    // total back to the cent.
    using Inteiro = __int128;
    const Inteiro q = qtde.units();
    const Inteiro t = total.units();
    const auto potencia = [](int n) {
        Inteiro p = 1;
        while (n-- > 0)
            p *= 10;
        return p;
    };
    // The places the value mask shows the ratio with (at most ten).
    const QString mascara = shared::displayMasks().sMascaraValor.trimmed();
    const Inteiro limite = std::numeric_limits<std::int64_t>::max();
    const Inteiro razao = std::clamp<Inteiro>(t * Decimal::scale / q, -limite, limite);
    const QString texto = shared::formatMasked(Decimal::fromUnits(std::int64_t(razao)),
                                               mascara.isEmpty() ? QStringLiteral("#,##0.00") : mascara);
    const int virgula = texto.indexOf(QLatin1Char(','));
    int d = std::min(virgula < 0 ? 0 : int(texto.size()) - virgula - 1, 10);
    // The ratio truncated to `casas` places (as units of 10^-casas) and the
    // cents by which the quantity times it misses the total.
    Inteiro v = 0;
    const auto erro = [&](int casas) {
        v = t * potencia(casas) / q;
        const Inteiro diferenca = t / 100 - q * v / potencia(casas + 2);
        return diferenca < 0 ? -diferenca : diferenca;
    };
    Inteiro e = erro(d);
    while (e > 1 && d < 10) {
        ++d;
        e = erro(d);
    }
    // Written with a point, without the zeros that end its decimals.
    const bool negativo = v < 0;
    Inteiro absoluto = negativo ? -v : v;
    QString digitos;
    do {
        digitos.prepend(QLatin1Char(char('0' + int(absoluto % 10))));
        absoluto /= 10;
    } while (absoluto > 0);
    if (d > 0) {
        digitos = digitos.rightJustified(d + 1, QLatin1Char('0'));
        digitos.insert(digitos.size() - d, QLatin1Char('.'));
    }
    return semZerosItem(negativo ? QLatin1Char('-') + digitos : digitos);
}

QString UsaCSOSN(int idNfComercio)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const Rows r = firstRow(tr, QStringLiteral("select emp.ID_REGIME_TRIBUTARIO, tno.ST_NOTA_EMPRESA from mov_nf_comercio mc"
                                               " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                               " inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                                               " where mc.id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    if (r.eof())
        return QStringLiteral("N");
    if (r["ST_NOTA_EMPRESA"].asString().trimmed() == QLatin1String("N"))
        return exists(tr, QStringLiteral("select 1 from mov_nf_comercio_item where id_nf_comercio = :id and CD_CSOSN is not null"),
                      {{"id", idNfComercio}})
                   ? QStringLiteral("S")
                   : QStringLiteral("N");
    return r["ID_REGIME_TRIBUTARIO"].asInteger() == -158 ? QStringLiteral("S") : QStringLiteral("N");
}

namespace exchange {

void EscreveItensNFe(QXmlStreamWriter& w, DocumentoNFe& d, Rows& mc)
{
    auto& tr = shared::mainConnection().IBTransaction;
    Rows itens = stream(tr,
                        QStringLiteral("select mci.*, p.CD_PRODUTO as P_CD_PRODUTO, p.CD_PRODUTO_FAB as P_CD_PRODUTO_FAB, p.CD_GTIN as P_CD_GTIN,"
                                       " p.DS_CODIGO_IPI as P_DS_CODIGO_IPI, p.DS_UNIDADE as P_DS_UNIDADE, p.CD_EX_TIPI as P_CD_EX_TIPI,"
                                       " p.CD_CEST as P_CD_CEST, p.ID_FABRICA as P_ID_FABRICA, p.ID_CLAS_IBS_ZFM as P_ID_CLAS_IBS_ZFM,"
                                       " tno.ST_CALCULAR_IMPOSTOS from mov_nf_comercio_item mci"
                                       " inner join cad_produto p on (p.id_produto = mci.id_produto)"
                                       " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                       " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                       " where mci.id_nf_comercio = :id order by mci.no_item"),
                        {{"id", d.idNfComercio}});
    d.somaPIS = d.somaCOFINS = d.somaICMSUFRemet = d.totalServicos = Decimal();
    d.nItem = 1;
    if (itens.eof() && d.finNFe == 2) {
        linhaComplementar(w, d, mc);
        // The service lines that follow are numbered after it.
        d.nItem = 2;
    } else {
        for (; !itens.eof(); itens.next())
            linhaProduto(w, d, mc, itens);
    }
    Rows servicos = stream(tr,
                           QStringLiteral("select ts.cd_servico, ts.nm_servico, tno.cd_cfop3, ts.cd_servico_nfe, ts.ds_unidade, mcs.qt_servico,"
                                          " mcs.vl_unitario, mcs.vl_total_servico from mov_nf_comercio_servico mcs"
                                          " inner join tab_servico ts on (ts.id_servico = mcs.id_servico)"
                                          " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mcs.id_nf_comercio)"
                                          " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                          " where mc.id_nf_comercio = :id"),
                           {{"id", d.idNfComercio}});
    if (servicos.eof())
        return;
    // The ISS is owed where the company stands (cMunFG), at that city's rate.
    for (; !servicos.eof(); servicos.next())
        linhaServico(w, d, servicos, d.aliquotaISS);
}

}  // namespace exchange
