#include "commercial/UnTextosImpressao.h"

#include "commercial/UnValoresNFe.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "commercial/UnAcessoDados.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnTexto.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresOperacao.h"

using platform::Decimal;
using shared::SingleRow;
using shared::sqlId;

namespace {

const QString kRemarkNaoContribuinte = QStringLiteral(
    "Mercadoria destinada a consumo para não contribuinte. Recolhido o DIFAL conforme LC 190/2022 Art. 1º § 2º "
    "inciso II e EC 87/15 Art. 1º.;");
const QString kRemarkDestinatarioRecolhe = QStringLiteral(
    "Mercadoria destinada a consumo, destinatário responsável pelo recolhimento do DIFAL, conforme LC 190/2022 "
    "Art. 4º § 2º inciso I e EC 87/15 Art. 1º.;");

QString valor(Decimal v) { return platform::formatFloat(v, QStringLiteral("###,###,##0.00")); }

// The states whose documents carry the remark that the recipient collects
// the DIFAL itself.
bool estadoCobraDifalDoDestinatario(const QString& estado)
{
    static const QStringList estados = {
        QStringLiteral("AM"), QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("GO"),
        QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PE"),
        QStringLiteral("RN"), QStringLiteral("SE"), QStringLiteral("SP"),
    };
    return estados.contains(estado.trimmed().toUpper());
}

bool temRegistroEstadual(const QString& ie)
{
    const QString valor = ie.trimmed().toUpper();
    return !valor.isEmpty() && valor != QLatin1String("ISENTO") && valor != QLatin1String("MEI");
}

// Separators made single and followed by one blank; the text ends with "; "
// unless it is empty.
QString limpaTextoInformacao(QString texto)
{
    while (texto.contains(QLatin1String(";;")))
        texto.replace(QLatin1String(";;"), QLatin1String(";"));
    texto.replace(QLatin1String(";"), QLatin1String("; "));
    texto.replace(QLatin1String("  "), QLatin1String(" "));
    texto = texto.trimmed();
    if (texto.isEmpty())
        return texto;
    while (texto.endsWith(QLatin1Char(';')))
        texto.chop(1);
    texto = texto.trimmed();
    if (!texto.isEmpty())
        texto += QLatin1String("; ");
    return texto;
}

// "<code> - <name> CPF: <document>" (CNPJ for more than 11 characters).
QString valorVendedor(const SingleRow& documento)
{
    const QString cnpjCpf = documento.text(QStringLiteral("no_cnpj_cpf")).trimmed();
    return (documento.text(QStringLiteral("cd_pessoa")).trimmed() + QStringLiteral(" - ")
            + documento.text(QStringLiteral("nm_pesquisa")).trimmed()
            + (cnpjCpf.size() <= 11 ? QStringLiteral(" CPF: ") : QStringLiteral(" CNPJ: ")) + FormataCNPJCPF(cnpjCpf))
        .trimmed();
}

}  // namespace

QString MontaTextoValorDIFAL(int idNfComercio, platform::db::Transaction& transacao)
{
    const SingleRow d(QStringLiteral("select cli.ct_contribuinte_icms, (select sum(mci.vl_icms_uf_dest) from"
                                     " mov_nf_comercio_item mci where mci.id_nf_comercio = mc.id_nf_comercio) as difal"
                                     " from mov_nf_comercio mc"
                                     " left join cad_pessoa cli on (cli.id_pessoa = mc.id_destinatario_remetente)"
                                     " where mc.id_nf_comercio = ")
                          + sqlId(idNfComercio),
                      *transacao.database(), &transacao);
    const Decimal total = d.amount(QStringLiteral("difal"));
    if (d.text(QStringLiteral("ct_contribuinte_icms")) == QLatin1String("S") && total > Decimal())
        return QStringLiteral("Valor do DIFAL R$ ") + valor(total) + QStringLiteral("; ");
    return QString();
}

QString MontaTextoLegalDIFAL(int idNfComercio, platform::db::Transaction& transacao)
{
    const SingleRow d(QStringLiteral("select tno.ST_IMPRIME_NOTA, mc.id_modelo_doc_fiscal, mc.id_tp_mov_estoque,"
                                     " tno.id_finalidade_nfe, emp.id_regime_tributario, cli.no_ie_rg, mc.sg_estado,"
                                     " cli.ct_categoria, cli.ct_contribuinte_icms,"
                                     " (select first 1 te.id_st_estado from cad_end_pessoa cep"
                                     " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                                     " inner join tab_estado te on (te.sg_estado = tc.sg_estado)"
                                     " where cep.id_pessoa = mc.id_destinatario_remetente"
                                     " and cep.id_end_pessoa = mc.id_end_faturamento) as st_estado_fatura,"
                                     " (select sum(mci.vl_icms_uf_dest) from mov_nf_comercio_item mci"
                                     " where mci.id_nf_comercio = mc.id_nf_comercio) as difal"
                                     " from mov_nf_comercio mc"
                                     " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                     " inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                                     " inner join cad_pessoa cli on (cli.id_pessoa = mc.id_destinatario_remetente)"
                                     " where mc.id_nf_comercio = ")
                          + sqlId(idNfComercio),
                      *transacao.database(), &transacao);
    const int tipo = d.integer(QStringLiteral("id_tp_mov_estoque"));

    // Only a printed NF-e leaving for a final consumer in a state of the
    // country, for consumption, from a company outside regime -158.
    if (d.text(QStringLiteral("ST_IMPRIME_NOTA")) != QLatin1String("S"))
        return QString();
    if (d.integer(QStringLiteral("id_modelo_doc_fiscal")) != 55)
        return QString();
    if (tipo != 2 && tipo != 4 && tipo != 6)
        return QString();
    if (d.integer(QStringLiteral("st_estado_fatura")) != 2)
        return QString();
    if (d.integer(QStringLiteral("id_finalidade_nfe")) != -264)
        return QString();
    if (d.text(QStringLiteral("ct_categoria")) != QLatin1String("C"))
        return QString();
    if (d.integer(QStringLiteral("id_regime_tributario")) == -158)
        return QString();

    if (d.text(QStringLiteral("ct_contribuinte_icms")) != QLatin1String("S")
        && d.amount(QStringLiteral("difal")) > Decimal())
        return kRemarkNaoContribuinte;
    if (temRegistroEstadual(d.text(QStringLiteral("no_ie_rg")))
        && estadoCobraDifalDoDestinatario(d.text(QStringLiteral("sg_estado"))))
        return kRemarkDestinatarioRecolhe;
    return QString();
}

QString RemoveItemTextoInformacao(const QString& texto, const QString& rotulo)
{
    if (texto.trimmed().isEmpty() || rotulo.isEmpty())
        return texto;
    QString resultado = texto;
    for (qsizetype inicio = resultado.indexOf(rotulo); inicio >= 0; inicio = resultado.indexOf(rotulo)) {
        // The entry ends at the first ";" after its label (a label may hold
        // one itself, in a product code).
        const qsizetype separador = resultado.indexOf(QLatin1Char(';'), inicio + rotulo.size());
        qsizetype fim = resultado.size();
        if (separador >= 0) {
            fim = separador + 1;
            if (fim < resultado.size() && resultado.at(fim) == QLatin1Char(' '))
                ++fim;
        }
        resultado.remove(inicio, fim - inicio);
        resultado = resultado.trimmed();
    }
    return resultado;
}

QString AtualizaItemTextoInformacao(const QString& texto, const QString& rotulo, const QString& valor)
{
    QString resultado = RemoveItemTextoInformacao(texto, rotulo).trimmed();
    if (valor.trimmed().isEmpty())
        return resultado;
    if (!resultado.isEmpty() && !resultado.endsWith(QLatin1Char(';')))
        resultado += QLatin1Char(';');
    if (!resultado.isEmpty())
        resultado += QLatin1Char(' ');
    resultado += rotulo + valor + QStringLiteral("; ");
    return resultado.trimmed();
}

QString MontaTextoInformacaoImpressao(int idNfComercio)
{
    const SingleRow documento(
        QStringLiteral("select mc.TX_INFORMACAO_IMPRESSAO, tno.ST_IMPRIMIR_PL_PAGTO, tno.ST_IMPRIMIR_FM_PAGTO,"
                       " tno.ST_IMPRIMIR_REF_CLI, tno.ST_IMPRIMIR_NOSSA_REF, tno.ST_IMPRIMIR_VEND,"
                       " tpp.nm_plano_pagto, ftp.ds_tp_pagto, mc.ds_pedido_cliente, mc.ds_nosso_pedido,"
                       " vend.nm_pesquisa, vend.no_cnpj_cpf, vend.cd_pessoa"
                       " from mov_nf_comercio mc"
                       " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                       " left join tab_plano_pagto tpp on (tpp.id_plano_pagto = mc.id_plano_pagto)"
                       // A document without a payment type keeps its text.
                       " left join fix_tp_pagto ftp on (ftp.id_tp_pagto = mc.id_tp_pagto)"
                       " left join cad_pessoa vend on (vend.id_pessoa = mc.id_vendedor)"
                       " where mc.id_nf_comercio = ")
        + sqlId(idNfComercio));
    QString texto = documento.text(QStringLiteral("TX_INFORMACAO_IMPRESSAO")).trimmed();

    // The entries the operation type prints, in this order; an entry whose
    // flag is off stays as the stored text has it.
    const struct {
        const char* flag;
        QString rotulo;
        QString valor;
    } entradas[] = {
        {"ST_IMPRIMIR_PL_PAGTO", QStringLiteral("PLANO PAGTO: "), documento.text(QStringLiteral("nm_plano_pagto"))},
        {"ST_IMPRIMIR_FM_PAGTO", QStringLiteral("FORMA PAGTO: "), documento.text(QStringLiteral("ds_tp_pagto"))},
        {"ST_IMPRIMIR_REF_CLI", QStringLiteral("REF. CLIENTE: "), documento.text(QStringLiteral("ds_pedido_cliente"))},
        {"ST_IMPRIMIR_NOSSA_REF", QStringLiteral("NOSSA REF.: "), documento.text(QStringLiteral("ds_nosso_pedido"))},
        {"ST_IMPRIMIR_VEND", NomeCategoriaPessoa(QStringLiteral("VENDEDOR")) + QStringLiteral(": "),
         valorVendedor(documento)},
    };
    for (const auto& entrada : entradas)
        if (documento.flag(QLatin1String(entrada.flag)))
            texto = AtualizaItemTextoInformacao(texto, entrada.rotulo, entrada.valor.trimmed());

    // The products' remarks for fiscal documents, one entry per product.
    for (platform::db::Rows itens = open(commercial::transacaoGeral(),
                                         QStringLiteral("select cp.cd_produto, cp.tx_obs_nf from mov_nf_comercio_item mci"
                                                        " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
                                                        " where mci.id_nf_comercio = :doc order by mci.id_nf_comercio_item"),
                                         {{"doc", idNfComercio}});
         !itens.eof(); itens.next()) {
        const QString observacao = itens[1].asString();
        if (observacao.isEmpty())
            continue;
        texto = AtualizaItemTextoInformacao(
            texto, QStringLiteral("No produto com código ") + itens[0].asString().trimmed() + QStringLiteral(": "),
            observacao.trimmed());
    }

    return limpaTextoInformacao(texto);
}

QString MontaTextoDI(int idNfComercio, platform::db::Transaction& transacao)
{
    const SingleRow d(QStringLiteral("select mc.DS_DI, mc.dt_desembaraco, mc.vl_imposto_importacao, mc.vl_pis,"
                                     " mc.vl_cofins from mov_nf_comercio mc where mc.id_nf_comercio = ")
                          + sqlId(idNfComercio),
                      *transacao.database(), &transacao);
    QString texto = QStringLiteral("DI: ") + d.text(QStringLiteral("DS_DI")).trimmed() + QStringLiteral(" - ");
    const QDate liberacao = d.dateTime(QStringLiteral("dt_desembaraco")).date();
    if (liberacao != platform::db::zeroDate())
        texto += QStringLiteral("Liberação: ") + liberacao.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ");
    texto += QStringLiteral("II: R$ ") + valor(d.amount(QStringLiteral("vl_imposto_importacao")))
             + QStringLiteral(" - PIS: R$ ") + valor(d.amount(QStringLiteral("vl_pis")))
             + QStringLiteral(" - COFINS: R$ ") + valor(d.amount(QStringLiteral("vl_cofins")));
    return texto;
}

void ValidaVolumesImportacao(int idNfComercio)
{
    const SingleRow d(QStringLiteral("select mc.NO_VOLUMES, mc.DS_ESPECIE, mc.VL_TOTAL_PESO_BRUT, mc.VL_TOTAL_PESO_LIQ"
                                     " from mov_nf_comercio mc where mc.id_nf_comercio = ")
                      + sqlId(idNfComercio));
    QString falta;
    if (d.integer(QStringLiteral("NO_VOLUMES")) == 0)
        falta = QStringLiteral("Para operação de Importação é necessário informar a Qtde de Volumes para transporte");
    else if (d.text(QStringLiteral("DS_ESPECIE")).trimmed().isEmpty())
        falta = QStringLiteral("Para operação de Importação é necessário informar a Espécie dos Volumes para transporte");
    else if (d.amount(QStringLiteral("VL_TOTAL_PESO_BRUT")).isZero())
        falta = QStringLiteral("Para operação de Importação é necessário informar o Peso Bruto dos produtos");
    else if (d.amount(QStringLiteral("VL_TOTAL_PESO_LIQ")).isZero())
        falta = QStringLiteral("Para operação de Importação é necessário informar o Peso Líquido dos produtos");
    if (falta.isEmpty())
        return;
    platform::ui::messageBox(falta, platform::ui::Icon::Error);
    throw platform::SilentAbort{};
}

QString AlinhaTextoEsquerda(const QString& texto, int largura)
{
    if (largura <= 0)
        return QString();
    if (texto.size() >= largura)
        return texto.left(largura);
    return texto + QString(largura - texto.size(), QLatin1Char(' '));
}

QString AlinhaTextoDireita(const QString& texto, int largura)
{
    if (largura <= 0)
        return QString();
    if (texto.size() >= largura)
        return texto.left(largura);
    return QString(largura - texto.size(), QLatin1Char(' ')) + texto;
}

QString ConverteCodigosImpressora(const QString& codigos)
{
    QString resultado;
    QString numero;
    for (QChar c : codigos) {
        if (c != QLatin1Char(';')) {
            numero += c;
            continue;
        }
        bool ok = false;
        const int codigo = numero.trimmed().toInt(&ok);
        // A printer takes bytes: anything else is a damaged setting, which
        // must not reach the printer as some other command.
        if (!ok || codigo < 0 || codigo > 255)
            throw platform::ConversionError("Código de impressora inválido: \"" + numero.toStdString() + "\"");
        resultado += QChar(codigo);
        numero.clear();
    }
    // The register's default codes end without ";": their last number is a
    // code all the same.
    if (!numero.trimmed().isEmpty())
        resultado += ConverteCodigosImpressora(numero + QLatin1Char(';'));
    return resultado;
}
