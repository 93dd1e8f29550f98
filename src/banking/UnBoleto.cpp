#include "banking/UnBoleto.h"

#include "banking/UnCalculoBoleto.h"
#include "platform/core/Messages.h"
#include "platform/db/ShortTransaction.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"

namespace banking {

using platform::db::Database;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

QString bxT(const Rows& r, const char* coluna) { return r[coluna].asString().trimmed(); }

QString bxMascaraCnpjCpf(const QString& doc)
{
    // Masks of the payer's document as stored: 11 characters a CPF, else a CNPJ.
    const QString d = doc.trimmed();
    if (d.size() == 11)
        return d.left(3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') + d.mid(9, 2);
    if (d.size() == 14)
        return d.left(2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') + d.mid(8, 4) +
               QLatin1Char('-') + d.mid(12, 2);
    return d;
}

// One statement committed at once on a short transaction of its own.
void bxGrava(Database& db, const QString& sql, const Params& params)
{
    platform::db::inShortTransaction(db, [&](platform::db::Query& q) {
        return platform::db::exec(*q.transaction(), sql, params);
    });
}

void bxGravaTitulo(Database& db, const Boleto& b, const char* coluna, const QString& valor)
{
    // The column comes from this unit's fixed list of the title's boleto columns.
    const QLatin1String c(coluna);
    Q_ASSERT(c == QLatin1String("NO_DOC_COBRANCA") || c == QLatin1String("CD_BARRAS") ||
             c == QLatin1String("DS_LINHA_DIGITAVEL"));
    bxGrava(db, QStringLiteral("update MOV_FINANCEIRO set %1 = :v where ID_FINANCEIRO = :id").arg(c),
            {{QStringLiteral("v"), valor.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(valor)},
             {QStringLiteral("id"), b.idFinanceiro}});
}

// Takes the account's next number: the counter is advanced and its value
// before the advance returned, in one statement, so two workstations never
// share a number.
int bxTomaProximoNumero(Database& db, int idConta)
{
    const std::optional<int> numero = platform::db::inShortTransaction(db, [&](platform::db::Query& q) {
        return platform::db::scalar<int>(*q.transaction(),
                                         QStringLiteral("update CAD_CONTA set NO_PROXIMO_NUM = coalesce(NO_PROXIMO_NUM, 0) + 1"
                                                        " where ID_CONTA = :c returning coalesce(old.NO_PROXIMO_NUM, 0)"),
                                         {{QStringLiteral("c"), idConta}});
    });
    if (!numero)
        platform::ui::refuse(QStringLiteral("A conta corrente %1 do título não existe.").arg(idConta));
    return *numero;
}

void bxCarregaEmpresa(Transaction& tr, int idEmpresa, Boleto& b)
{
    Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select pe.NM_PESSOA, pe.NO_CNPJ_CPF, pe.CD_PESSOA, pe.NO_IE_RG, pe.NM_WEB_SITE, en.NM_LOGRADOURO,"
                       " en.DS_NUMERO, en.DS_COMPLEMENTO, en.NM_BAIRRO, en.NO_CEP,"
                       " tci.NM_CIDADE || '-' || tci.SG_ESTADO as CIDADE_ESTADO, cp.NO_FONE, cp.NM_E_MAIL,"
                       " (select first 1 NO_FONE from CAD_CONTATO_PESSOA where ST_FAX_PRINCIPAL = 'S'"
                       " and ID_PESSOA = pe.ID_PESSOA) as NO_FAX"
                       " from CAD_PESSOA pe"
                       " left join CAD_END_PESSOA en on en.ID_PESSOA = pe.ID_PESSOA and en.ST_FATURA = 'S'"
                       " left join TAB_CIDADE tci on tci.ID_CIDADE = en.ID_CIDADE"
                       " left join CAD_CONTATO_PESSOA cp on cp.ID_PESSOA = pe.ID_PESSOA and cp.ST_FONE_PRINCIPAL = 'S'"
                       " where pe.ID_PESSOA = :id"),
        {{QStringLiteral("id"), idEmpresa}});
    if (r.eof())
        return;
    b.empresaNome = r["NM_PESSOA"].asString();
    b.empresaCodigo = r["CD_PESSOA"].asString();
    b.empresaCnpjCpf = FormataCNPJCPF(r["NO_CNPJ_CPF"].asString());
    b.empresaIeRg = r["NO_IE_RG"].asString();
    b.empresaSite = r["NM_WEB_SITE"].asString();
    b.empresaLogradouro = r["NM_LOGRADOURO"].asString();
    b.empresaNumero = r["DS_NUMERO"].asString();
    b.empresaComplemento = r["DS_COMPLEMENTO"].asString();
    b.empresaBairro = r["NM_BAIRRO"].asString();
    b.empresaCep = formataCep(r["NO_CEP"].asString());
    b.empresaCidadeEstado = r["CIDADE_ESTADO"].asString();
    b.empresaFone = r["NO_FONE"].asString();
    b.empresaFax = r["NO_FAX"].asString();
    b.empresaEmail = r["NM_E_MAIL"].asString();
}

void bxCarregaTitular(Transaction& tr, int idTitular, Boleto& b)
{
    b.nmTitular = platform::db::scalarOr<QString>(tr, QStringLiteral("select NM_PESSOA from CAD_PESSOA where ID_PESSOA = :id"),
                                                  {{QStringLiteral("id"), idTitular}}, QString());
    Rows e = platform::db::firstRow(tr,
                                    QStringLiteral("select e.NM_LOGRADOURO, e.DS_NUMERO, e.DS_COMPLEMENTO, e.NO_CEP, c.NM_CIDADE,"
                                                   " c.SG_ESTADO from CAD_END_PESSOA e"
                                                   " join TAB_CIDADE c on c.ID_CIDADE = e.ID_CIDADE"
                                                   " where e.ID_PESSOA = :id and e.ST_FATURA = 'S'"),
                                    {{QStringLiteral("id"), idTitular}});
    if (e.eof())
        return;
    b.enderecoTitular = e["NM_LOGRADOURO"].asString() + QStringLiteral(", ") + e["DS_NUMERO"].asString();
    if (!e["DS_COMPLEMENTO"].asString().trimmed().isEmpty())
        b.enderecoTitular += QStringLiteral(" - ") + e["DS_COMPLEMENTO"].asString();
    b.cidadeTitular = e["NM_CIDADE"].asString();
    b.ufTitular = e["SG_ESTADO"].asString();
    b.cepTitular = formataCep(e["NO_CEP"].asString());
}

}  // namespace

QString Boleto::enderecoEmpresa() const
{
    QString e = empresaLogradouro;
    if (!empresaNumero.isEmpty())
        e += QStringLiteral(", n° ") + empresaNumero;
    if (!empresaComplemento.isEmpty())
        e += QStringLiteral(" - ") + empresaComplemento;
    if (!empresaBairro.isEmpty())
        e += QStringLiteral(" - ") + empresaBairro;
    return e;
}

QString Boleto::enderecoFaturamento() const
{
    QString e = clienteLogradouro + QStringLiteral(", ") + clienteNumero;
    if (!clienteComplemento.trimmed().isEmpty())
        e += QStringLiteral(" - ") + clienteComplemento;
    return e;
}

Boleto CarregaBoleto(Database& db, int idFinanceiro, ContatoCobranca contato)
{
    Transaction tr(&db, Transaction::EndAction::Rollback);
    Rows r = platform::db::firstRow(
        tr,
        QStringLiteral(
            "select mf.ID_FINANCEIRO, mf.DT_EMISSAO, mf.DT_VENCTO, mf.NO_DOCUMENTO, mf.VL_DOCUMENTO, mf.VL_BAIXA, mf.ID_EMPRESA,"
            " mf.ID_PESSOA, mf.ID_CONTA, mf.NO_DOC_COBRANCA, mf.NO_EDI_DIAS_INSTRUCAO_1, mf.NO_EDI_DIAS_INSTRUCAO_2,"
            " mf.CD_EDI_IDENTIFICACAO, mf.DS_EDI_INSTRUCOES_COBRANCA,"
            " coalesce(mf.VL_IRRF, 0) + coalesce(mf.VL_PIS_RETIDO, 0) + coalesce(mf.VL_COFINS_RETIDO, 0)"
            " + coalesce(mf.VL_ISS_RETIDO, 0) + coalesce(mf.VL_CS_RETIDO, 0) + coalesce(mf.VL_OUTRAS_REDUCOES, 0)"
            " + coalesce(mf.VL_ABATIMENTO, 0) + coalesce(mf.VL_DESCONTO, 0) as VL_DEDUCOES,"
            " coalesce(mf.VL_OUTROS_ACRESCIMOS, 0) + coalesce(mf.VL_MONETARIA, 0) + coalesce(mf.VL_MULTA, 0)"
            " + coalesce(mf.VL_JUROS, 0) as VL_ACRESCIMOS,"
            " ist_1.DS_EDI_INSTRUCOES_COBRANCA as DS_INSTRUCAO_1, ist_2.DS_EDI_INSTRUCOES_COBRANCA as DS_INSTRUCAO_2,"
            " ttc.ID_BANCO, ttc.ID_TITULAR, ttc.CD_BANCO, ttc.DV_BANCO, ttc.CD_AGENCIA, ttc.DV_AGENCIA, ttc.CD_CONTA,"
            " ttc.DV_CONTA, ttc.NO_NOSSONUMERO_FIXO, ttc.CD_OPERACAO, ttc.CD_APLICACAO, ttc.CD_CARTEIRA,"
            " ttc.CD_CONVENIO_LIDER, ttc.CD_CEDENTE, ttc.NO_PROXIMO_NUM, ttc.DS_LOCAL_PAGTO, ttc.PO_MULTA, ttc.PO_JUROS,"
            " ttc.SG_CARTEIRA, ttc.SG_EDI_ESPECIE_TITULO, ttc.ST_IMPRIME_BOLETO, ttc.VL_ADICIONAL_MULTA,"
            " ttc.ID_MODELO_COB_BANCO, banco.NM_PESQUISA as NM_BANCO,"
            " cp.NM_PESSOA, cp.NO_CNPJ_CPF, cep.NO_CEP, cep.NM_LOGRADOURO, cep.DS_NUMERO, cep.DS_COMPLEMENTO,"
            " tc.NM_CIDADE || ' - ' || tc.SG_ESTADO as NM_CIDADE"
            " from MOV_FINANCEIRO mf"
            " left join CAD_CONTA ttc on ttc.ID_CONTA = mf.ID_CONTA"
            " left join CAD_PESSOA cp on cp.ID_PESSOA = mf.ID_PESSOA"
            " left join CAD_PESSOA banco on banco.ID_PESSOA = ttc.ID_BANCO"
            " left join CAD_END_PESSOA cep on cep.ID_PESSOA = cp.ID_PESSOA and cep.ST_COBRANCA = 'S'"
            " left join TAB_CIDADE tc on tc.ID_CIDADE = cep.ID_CIDADE"
            " left join FIX_EDI_INSTRUCOES_COBRANCA ist_1 on ist_1.ID_EDI_INSTRUCOES_COBRANCA = mf.ID_EDI_INSTRUCOES_COBRANCA_1"
            " left join FIX_EDI_INSTRUCOES_COBRANCA ist_2 on ist_2.ID_EDI_INSTRUCOES_COBRANCA = mf.ID_EDI_INSTRUCOES_COBRANCA_2"
            " where mf.ID_FINANCEIRO = :id"),
        {{QStringLiteral("id"), idFinanceiro}});
    if (r.eof())
        platform::ui::refuse(QStringLiteral("O título %1 não foi encontrado: o boleto não pode ser gerado.").arg(idFinanceiro));
    if (r["ID_CONTA"].isNull())
        platform::ui::refuse(QStringLiteral("O título %1 não tem conta corrente de cobrança: o boleto não pode ser gerado.")
                                 .arg(idFinanceiro));

    Boleto b;
    b.idFinanceiro = idFinanceiro;
    b.nmCliente = r["NM_PESSOA"].asString();
    b.proximoNumero = r["NO_PROXIMO_NUM"].asInteger();
    b.noDocumento = r["NO_DOCUMENTO"].asString();
    b.noDocCobranca = bxT(r, "NO_DOC_COBRANCA");
    b.idConta = r["ID_CONTA"].asInteger();
    ContaModelo& c = b.conta;
    c.modelo = r["ID_MODELO_COB_BANCO"].asInteger();
    c.banco = bxT(r, "CD_BANCO");
    c.agencia = bxT(r, "CD_AGENCIA");
    c.dvAgencia = r["DV_AGENCIA"].asString();
    c.agenciaDv = (r["CD_AGENCIA"].asString() + QLatin1Char('-') + r["DV_AGENCIA"].asString()).trimmed();
    c.conta = bxT(r, "CD_CONTA");
    c.dvConta = r["DV_CONTA"].asString();
    c.cedente = bxT(r, "CD_CEDENTE");
    c.carteira = bxT(r, "CD_CARTEIRA");
    c.sgCarteira = r["SG_CARTEIRA"].asString();
    c.fixo = r["NO_NOSSONUMERO_FIXO"].asString();
    c.stImprimeBoleto = r["ST_IMPRIME_BOLETO"].asString();
    b.cdAgenciaDv = c.agenciaDv;
    b.cdBancoDv = (r["CD_BANCO"].asString() + QLatin1Char('-') + r["DV_BANCO"].asString()).trimmed();
    b.aplicacao = bxT(r, "CD_APLICACAO");
    b.convenioLider = bxT(r, "CD_CONVENIO_LIDER");
    b.operacao = bxT(r, "CD_OPERACAO");
    b.diasInstrucao1 = r["NO_EDI_DIAS_INSTRUCAO_1"].asInteger();
    b.diasInstrucao2 = r["NO_EDI_DIAS_INSTRUCAO_2"].asInteger();
    b.instrucao1 = r["DS_INSTRUCAO_1"].asString();
    b.instrucao2 = r["DS_INSTRUCAO_2"].asString();
    b.instrucaoTitulo = r["DS_EDI_INSTRUCOES_COBRANCA"].asString();
    b.vlPrincipal = r["VL_DOCUMENTO"].asDecimal();
    b.boletoBranco = b.vlPrincipal.isZero();
    b.vlDocumento = r["VL_BAIXA"].asDecimal();
    b.vlDeducoes = r["VL_DEDUCOES"].asDecimal();
    b.vlAcrescimos = r["VL_ACRESCIMOS"].asDecimal();
    b.dtEmissao = r["DT_EMISSAO"].asDate();
    b.dtVencimento = r["DT_VENCTO"].asDate();
    b.poMulta = r["PO_MULTA"].asInteger();
    b.poJuros = r["PO_JUROS"].asDecimal();
    b.vlAdicionalMulta = r["VL_ADICIONAL_MULTA"].asDecimal();
    b.nmBanco = r["NM_BANCO"].asString().left(20);
    b.clienteCnpjCpf = bxMascaraCnpjCpf(r["NO_CNPJ_CPF"].asString());
    b.clienteLogradouro = r["NM_LOGRADOURO"].asString();
    b.clienteNumero = r["DS_NUMERO"].asString();
    b.clienteComplemento = r["DS_COMPLEMENTO"].asString();
    b.clienteCep = formataCep(r["NO_CEP"].asString());
    b.clienteCidade = r["NM_CIDADE"].asString();
    b.localPagto = r["DS_LOCAL_PAGTO"].asString();
    b.sgEspecie = r["SG_EDI_ESPECIE_TITULO"].asString();
    b.cdIdentificacao = bxT(r, "CD_EDI_IDENTIFICACAO");

    const int idPessoa = r["ID_PESSOA"].asInteger();
    const int idEmpresa = r["ID_EMPRESA"].asInteger();
    const int idTitular = r["ID_TITULAR"].asInteger();

    // The payer's billing contact: one at most.
    Rows contatos = platform::db::open(tr,
                                       QStringLiteral("select NM_CONTATO from CAD_CONTATO_PESSOA"
                                                      " where ID_PESSOA = :p and ST_CONTATO_COBRANCA = 'S'"),
                                       {{QStringLiteral("p"), idPessoa}});
    if (!contatos.eof()) {
        b.nmContato = contatos["NM_CONTATO"].asString();
        contatos.next();
        if (!contatos.eof() && contato == ContatoCobranca::UmSo)
            platform::ui::refuse(QStringLiteral("O pagador %1 tem mais de um contato de cobrança: deixe um só para gerar o boleto.")
                                     .arg(b.nmCliente));
    }
    bxCarregaEmpresa(tr, idEmpresa, b);
    bxCarregaTitular(tr, idTitular, b);
    return b;
}

void MontaBoleto(Database& db, Boleto& b)
{
    ContaModelo& c = b.conta;
    if (!modeloComBoleto(c.modelo))
        platform::ui::refuse(QStringLiteral("O modelo de cobrança %1 da conta corrente não tem boleto impresso pelo sistema.")
                                 .arg(c.modelo));
    b.reimprime = !b.noDocCobranca.isEmpty();
    b.exibeRelatorio = true;
    b.focaNossoNumero = b.reimprime && focaNossoNumeroNaSegundaVia(c.modelo);
    if (c.modelo == 13 && b.instrucao1.isEmpty())
        platform::ui::refuse(QStringLiteral("Não foi informada a instrução para Cobrança do Documento %1. Por favor regularize essa "
                                            "informação através da aba 3.Cobrança deste Movimento Financeiro.")
                                 .arg(b.noDocumento));

    Numeracao n;
    if (b.reimprime) {
        n = numeraSegundaVia(c, b.noDocCobranca, b.dtVencimento);
    } else {
        verificaCamposNumericos(c);
        const int numero = bxTomaProximoNumero(db, b.idConta);
        b.proximoNumero = numero;
        n = numeraTituloNovo(c, numero, b.dtEmissao, b.dtVencimento);
    }
    // The number goes to the title at once: a later refusal leaves it numbered.
    b.noDocCobranca = n.docCobranca;
    bxGravaTitulo(db, b, "NO_DOC_COBRANCA", n.gravado);

    const bool emUso = [&] {
        Transaction tr(&db, Transaction::EndAction::Rollback);
        return platform::db::exists(tr,
                                    QStringLiteral("select 1 from MOV_FINANCEIRO where ID_CONTA = :c and NO_DOC_COBRANCA = :n"
                                                   " and ID_FINANCEIRO <> :id"),
                                    {{QStringLiteral("c"), b.idConta}, {QStringLiteral("n"), n.nossoNumero},
                                     {QStringLiteral("id"), b.idFinanceiro}});
    }();
    if (emUso) {
        bxGravaTitulo(db, b, "NO_DOC_COBRANCA", QString());
        platform::ui::refuse(QStringLiteral("IMPORTANTE: O Nosso Número %1 já foi utilizado para outro boleto. Será utilizado o "
                                            "próximo número.")
                                 .arg(n.nossoNumero));
    }
    b.nossoNumero = n.nossoNumero;
    if (!formatoAceito(c.modelo, b.nossoNumero))
        platform::ui::refuse(mensagemFormatoIncompativel(c.modelo));

    DadosCampoLivre d;
    d.banco = c.banco;
    d.modelo = c.modelo;
    d.docCobranca = b.noDocCobranca;
    d.nossoNumero = b.nossoNumero;
    d.agencia = c.agencia;
    d.dvAgencia = c.dvAgencia;
    d.conta = c.conta;
    d.dvConta = c.dvConta;
    d.cedente = c.cedente;
    d.carteira = c.carteira;
    d.aplicacao = b.aplicacao;
    d.convenioLider = b.convenioLider;
    d.operacao = b.operacao;
    d.vencimento = b.dtVencimento;
    b.campoLivre = MontaCampoVariavel(d, &b.digitao);
    b.codigoCedente = codigoCedenteImpresso(c, b.digitao);

    ValoresInstrucao v;
    v.modelo = c.modelo;
    v.vencimento = b.dtVencimento;
    v.poMulta = b.poMulta;
    v.poJuros = b.poJuros;
    v.vlDocumento = b.vlDocumento;
    v.vlAdicionalMulta = b.vlAdicionalMulta;
    v.boletoBranco = b.boletoBranco;
    const QString instrucoes =
        MontaInstrucoes(b.instrucao1, b.diasInstrucao1, b.instrucao2, b.diasInstrucao2, b.instrucaoTitulo, v);
    b.instrucao1 = instrucoes;
    b.instrucao2 = instrucoes;

    b.especieDoc = QStringLiteral("R$");
    if (c.modelo == 5)
        b.usoBanco = QStringLiteral("CVT 5539-5");
    b.recibo = QStringLiteral("Recibo do Pagador");
    b.exibeContato = !b.nmContato.isEmpty();
    b.codigoBarras = MontaCodigoBarras(c.banco, b.dtVencimento, b.vlDocumento, b.boletoBranco, b.campoLivre);
    bxGravaTitulo(db, b, "CD_BARRAS", b.codigoBarras);
    b.padraoBarras = CodigoBarras2de5(b.codigoBarras);
    b.linhaDigitavel = MontaLinhaDigitavel(b.codigoBarras);
    bxGravaTitulo(db, b, "DS_LINHA_DIGITAVEL", b.linhaDigitavel);
    b.rotuloPagador = b.boletoBranco ? QStringLiteral("Pagador: ") + QString(84, QLatin1Char('_')) : QStringLiteral("Pagador:");
    b.nossoNumeroEmBranco = b.boletoBranco ? b.nossoNumero.mid(11, 10) : QString();
}

}  // namespace banking
