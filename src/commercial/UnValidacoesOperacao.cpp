#include "commercial/UnValidacoesOperacao.h"
#include "finance/UnFormaPagtoBoleto.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnTexto.h"
#include "shared/UnValorUnico.h"

using platform::ui::refuse;

using platform::ui::Icon;
using shared::LeInteiro;
using shared::LeTexto;
using shared::OnTransaction;
using shared::SingleRow;
using shared::sqlId;
using shared::sqlText;

namespace {

const QString kRecebimentoNaEntrada = QStringLiteral(
    "O tipo de movimento financeiro de Recebimento não pode ser usado nas naturezas de operação de Entrada. "
    "Altere o Motivo do Movimento Financeiro para algum tipo de Pagamento.");
const QString kPagamentoNaSaida = QStringLiteral(
    "O tipo de movimento financeiro de Pagamento não pode ser usado nas naturezas de operação de Saída. "
    "Altere o Motivo do Movimento Financeiro para algum tipo de Recebimento.");

bool entrada(int tipo) { return tipo == 1 || tipo == 3 || tipo == 5; }
bool saida(int tipo) { return tipo == 2 || tipo == 4 || tipo == 6; }

// The operation joined with its installments, narrowed by the condition.
bool temParcelas(int idNfComercio, const QString& condicao)
{
    return SingleRow(QStringLiteral(" select mc.id_nf_comercio, mc.id_tp_mov_estoque, mf.id_tp_mov_financ"
                                    " from mov_nf_comercio mc"
                                    " inner join mov_financeiro mf on (mf.id_nf_comercio = mc.id_nf_comercio)"
                                    " where mc.id_nf_comercio = ")
                     + sqlId(idNfComercio) + condicao)
        .found();
}

// 1 for an exit operation whose switch (of the joined payment type or
// plan) is exactly "N".
int usoVendedorNegado(int idNfComercio, const QString& juncao, const QString& coluna)
{
    const SingleRow row(QStringLiteral(" select mc.id_tp_mov_estoque, %1 as st_uso_vendedor from mov_nf_comercio mc"
                                       " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)")
                            .arg(coluna)
                        + juncao + QStringLiteral(" where mc.id_nf_comercio = ") + sqlId(idNfComercio));
    return saida(row.integer(QStringLiteral("id_tp_mov_estoque")))
                   && row.text(QStringLiteral("st_uso_vendedor")) == QLatin1String("N")
               ? 1
               : 0;
}

QStringList segmentosMarcados(const SingleRow& row)
{
    QStringList marcados;
    for (int n = 2; n <= 9; ++n) {
        const QString coluna = QStringLiteral("CT_OUTROS_%1").arg(n);
        if (row.text(coluna) == QLatin1String("S"))
            marcados << coluna;
    }
    return marcados;
}

}  // namespace

void ValidaTipoMovFinanceiroDocumento(int idNfComercio)
{
    if (temParcelas(idNfComercio, QStringLiteral(" and mc.id_tp_mov_estoque in (1,3,5) and mf.id_tp_mov_financ in (2,4,6) ")))
        refuse(kRecebimentoNaEntrada, Icon::Error);
    if (temParcelas(idNfComercio, QStringLiteral(" and mc.id_tp_mov_estoque in (2,4,6) and mf.id_tp_mov_financ in (1,3,5) ")))
        refuse(kPagamentoNaSaida, Icon::Error);
}

void ValidaBoletoContasPagar(int idNfComercio)
{
    // Any boleto form: the installed one and those the firm registers.
    if (temParcelas(idNfComercio, QStringLiteral(" and mc.id_tp_mov_estoque in (1,3,5) and ")
                                      + finance::condicaoFormaPagtoBoleto(QStringLiteral("mf.id_tp_pagto"))))
        refuse(QStringLiteral("Não permite gerar Boleto de Cobrança para Contas a Pagar. "
                              "Altere as parcelas para uma outra Forma de Pagamento."),
               Icon::Error);
}

int VerificaFormaPagtoUsoVendedor(int idNfComercio)
{
    return usoVendedorNegado(idNfComercio,
                             QStringLiteral(" left join fix_tp_pagto ftp on (ftp.id_tp_pagto = mc.id_tp_pagto)"),
                             QStringLiteral("ftp.st_uso_vendedor"));
}

int VerificaPlanoPagtoUsoVendedor(int idNfComercio)
{
    return usoVendedorNegado(idNfComercio,
                             QStringLiteral(" left join tab_plano_pagto tpp on (tpp.id_plano_pagto = mc.id_plano_pagto)"),
                             QStringLiteral("tpp.st_uso_vendedor"));
}

bool VerificaTipoMovFinancNatureza(int /*idNatOperacao*/, int idTpMovEstoque, int idMotivoFinanc,
                                   const QString& stFinanceiro)
{
    if (stFinanceiro != QLatin1String("S"))
        return false;
    const int tipoMotivo = LeInteiro(QStringLiteral(" select tmf.id_tp_mov_financ from tab_motivo_financ tmf"
                                                    " where tmf.id_motivo_financ = ")
                                     + sqlId(idMotivoFinanc));
    if (entrada(idTpMovEstoque)) {
        if (saida(tipoMotivo)) {
            platform::ui::messageBox(kRecebimentoNaEntrada, Icon::Error);
            return true;
        }
    } else if (entrada(tipoMotivo)) {
        platform::ui::messageBox(kPagamentoNaSaida, Icon::Error);
        return true;
    }
    return false;
}

bool ValidaTipoFinanceiroCFOP(const QString& cfop, int caso)
{
    QString sql = QStringLiteral(" SELECT fc.cd_cfop FROM FIX_CFOP fc WHERE fc.cd_cfop = ") + sqlText(cfop);
    switch (caso) {
    case 1:
    case 2:
    case 3:
    case 4:
        sql += QStringLiteral(" and fc.tp_financ_cfop = ") + sqlId(caso);
        break;
    case 12:
    case 13:
    case 14:
    case 23:
    case 24:
    case 34:
        sql += QStringLiteral(" and ((fc.tp_financ_cfop = %1) or (fc.tp_financ_cfop = %2))")
                   .arg(sqlId(caso / 10), sqlId(caso % 10));
        break;
    default:
        break;  // the CFOP only has to exist
    }
    return SingleRow(sql).found();
}

void ValidaCategoriasProdutoPessoa(int idProduto, int idPessoa, int tipo)
{
    if (idPessoa == 0)
        return;
    const SingleRow produto(QStringLiteral(" select ID_PRODUTO, CD_PRODUTO, CT_OUTROS_2, CT_OUTROS_3, CT_OUTROS_4,"
                                           " CT_OUTROS_5, CT_OUTROS_6, CT_OUTROS_7, CT_OUTROS_8, CT_OUTROS_9"
                                           " from cad_produto where id_produto = ")
                            + sqlId(idProduto));
    const SingleRow pessoa(QStringLiteral(" select ID_PESSOA, CT_OUTROS_2, CT_OUTROS_3, CT_OUTROS_4, CT_OUTROS_5,"
                                          " CT_OUTROS_6, CT_OUTROS_7, CT_OUTROS_8, CT_OUTROS_9"
                                          " from cad_pessoa where ID_PESSOA = ")
                           + sqlId(idPessoa));
    const QStringList daPessoa = segmentosMarcados(pessoa);
    for (const QString& segmento : segmentosMarcados(produto))
        if (daPessoa.contains(segmento))
            return;

    const QString codigo = produto.text(QStringLiteral("CD_PRODUTO"));
    if (tipo == 2)
        refuse(QStringLiteral("O produto ") + codigo + QStringLiteral(" não pertence aos segmentos de atuação deste ")
                   + NomeCategoriaPessoa(QStringLiteral("Vendedor")),
               Icon::Warning);
    refuse(QStringLiteral("O produto ") + codigo + QStringLiteral(" não pertence aos segmentos de atuação desta Zodurad"),
           Icon::Warning);
}

void ValidaDestinatarioNossaEmpresa(int idPessoa)
{
    if (LeTexto(QStringLiteral(" select pe.ct_empresa from cad_pessoa pe where pe.id_pessoa = ") + sqlId(idPessoa))
        != QLatin1String("S"))
        refuse(QStringLiteral("Operação não permitida. Esta natureza de operação é utilizada para fazer a "
                              "transferência de estoque entre as Nossas Empresas. E para isso o "
                              "Remetente/Destinatário também deve ser uma Nossa Zodurad."),
               Icon::Error);
}

bool CodigoForaPadraoNFe(const QString& codigo)
{
    static const QString permitidos = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789:.+-/()");
    for (const QChar c : codigo)
        if (!permitidos.contains(c))
            return true;
    return false;
}

bool ValidaListaEstados(const QString& lista)
{
    QStringList estados = lista.split(QLatin1Char(';'));
    // A final ";" closes the last state; it opens no new one.
    if (estados.last().isEmpty())
        estados.removeLast();
    for (const QString& estado : estados) {
        const QString sigla = estado.trimmed();
        if (!VerificaEstadoCadastrado(sigla)) {
            platform::ui::showWarning(QStringLiteral("Não foi encontrado o estado ") + sigla
                                      + QStringLiteral(" na tabela de estados."));
            return false;
        }
    }
    return true;
}

bool VerificaEstadoCadastrado(const QString& estado)
{
    return LeInteiro(QStringLiteral("select count(*) from tab_estado a where a.sg_estado =") + sqlText(estado),
                     OnTransaction::Forms)
           != 0;
}
