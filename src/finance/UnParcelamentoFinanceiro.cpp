#include "finance/UnParcelamentoFinanceiro.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnValoresFinanceiro.h"

#include <QRegularExpression>
#include <QStringList>

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using platform::ui::Icon;
using platform::ui::refuse;

namespace finance {

namespace {

const QChar kRetornoParcelamento(13);

QString textoValorParcelamento(Decimal v) { return v.rounded(2).toBrazilian(2, true); }

// Columns of mov_financeiro the part takes from the dialog or sets itself;
// every other stored column is copied from the origin.
const QStringList& colunasTrocadasParcela()
{
    static const QStringList colunas = {
        QStringLiteral("ID_FINANCEIRO"), QStringLiteral("NO_DOCUMENTO"), QStringLiteral("DT_VENCTO"),
        QStringLiteral("VL_DOCUMENTO"), QStringLiteral("VL_BAIXA"), QStringLiteral("DS_OBSERVACAO"),
        QStringLiteral("DT_BAIXA"), QStringLiteral("ID_TP_PAGTO"), QStringLiteral("ID_CONTA"),
        QStringLiteral("CD_EDI_BANCO"), QStringLiteral("NO_CHEQUE"), QStringLiteral("ID_LOG_INC"),
        QStringLiteral("DH_LOG_INC"), QStringLiteral("ID_DOC_ORIGEM"), QStringLiteral("VL_DESCONTO"),
        QStringLiteral("VL_ABATIMENTO"), QStringLiteral("VL_OUTRAS_REDUCOES"), QStringLiteral("VL_ISS_RETIDO"),
        QStringLiteral("VL_IRRF"), QStringLiteral("VL_PIS_RETIDO"), QStringLiteral("VL_COFINS_RETIDO"),
        QStringLiteral("VL_CS_RETIDO"), QStringLiteral("VL_OUTROS"), QStringLiteral("VL_MONETARIA"),
        QStringLiteral("VL_MULTA"), QStringLiteral("VL_JUROS"), QStringLiteral("VL_OUTROS_ACRESCIMOS"),
    };
    return colunas;
}

// The stored columns of mov_financeiro, read from the catalogue (plain
// identifiers only).
QStringList colunasFinanceiro(Transaction& tr)
{
    static const QRegularExpression identificador(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    QStringList colunas;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select trim(rf.rdb$field_name) from rdb$relation_fields rf"
                                                    " join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                                                    " where rf.rdb$relation_name = 'MOV_FINANCEIRO'"
                                                    " and f.rdb$computed_blr is null order by rf.rdb$field_position"));
         !r.eof(); r.next()) {
        const QString nome = r[0].asString().trimmed();
        if (identificador.match(nome).hasMatch())
            colunas << nome;
    }
    return colunas;
}

// The shares of a document rebuilt on an amount: its percentages kept, the
// values by valoresRateio in key order.
void recalculaRateioParcelamento(Transaction& tr, int idFinanceiro, Decimal total)
{
    std::vector<int> chaves;
    std::vector<Decimal> percentuais;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select id_financeiro_centro_custo, po_rateio from mov_financeiro_centro_custo"
                                                    " where id_financeiro = :id order by id_financeiro_centro_custo"),
                                     {{"id", idFinanceiro}});
         !r.eof(); r.next()) {
        chaves.push_back(r[0].asInteger());
        percentuais.push_back(r[1].asDecimal());
    }
    const std::vector<Decimal> valores = valoresRateio(percentuais, total);
    for (size_t i = 0; i < chaves.size(); ++i)
        platform::db::exec(tr,
                           QStringLiteral("update mov_financeiro_centro_custo set vl_rateio = :vl"
                                          " where id_financeiro_centro_custo = :id"),
                           {{"vl", platform::db::dec(valores[i])}, {"id", chaves[i]}});
}

}  // namespace

NumerosParcelamento numerosParcelamento(const QString& numero)
{
    const QString aparado = numero.trimmed();
    const QString oito = numero.left(8).trimmed();
    const int traco = aparado.indexOf(QLatin1Char('-'));
    if (traco < 0)
        return {oito + QStringLiteral("-1"), oito + QStringLiteral("-2")};
    bool ok = false;
    const int sufixo = aparado.mid(traco + 1).trimmed().toInt(&ok);
    if (!ok)
        refuse(QStringLiteral("O número do documento \"%1\" não termina com um número após o traço; corrija-o antes do "
                              "parcelamento.")
                   .arg(aparado));
    const QString base = oito.left(traco + 1);
    return {base + QString::number(sufixo), base + QString::number(sufixo + 1)};
}

QString observacaoParcela(const QString& notasOrigem, const QString& numeroParcela, Decimal valorOriginal,
                          const QDate& emissao)
{
    QString notas = notasOrigem;
    const int inicio = notas.indexOf(QStringLiteral("<|"));
    if (inicio >= 0) {
        const int fim = notas.indexOf(QStringLiteral("|>"), inicio + 2);
        notas.remove(inicio, fim < 0 ? notas.size() - inicio : fim + 2 - inicio);
    } else if (!notas.isEmpty()) {
        notas += kRetornoParcelamento;
    }
    const int traco = numeroParcela.indexOf(QLatin1Char('-'));
    return notas + QStringLiteral("<| REF. Parcelamento do documento Nº ") + (traco < 0 ? numeroParcela : numeroParcela.left(traco))
           + QStringLiteral(" no valor original de R$ ") + textoValorParcelamento(valorOriginal) + QStringLiteral(" em ")
           + emissao.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" |>");
}

QString observacaoSaldo(const QString& notasOrigem, const QString& numeroParcela, Decimal parcial, const QDate& hoje)
{
    QString notas = notasOrigem;
    if (!notas.isEmpty())
        notas += kRetornoParcelamento;
    return notas + QStringLiteral("<| REF. Saldo do parcelamento do documento Nº ") + numeroParcela
           + QStringLiteral(" com valor parcial de R$ ") + textoValorParcelamento(parcial) + QStringLiteral(" em ")
           + hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" |>");
}

std::vector<Decimal> valoresRateio(const std::vector<Decimal>& percentuais, Decimal total)
{
    std::vector<Decimal> valores;
    Decimal soma;
    for (const Decimal& p : percentuais) {
        const Decimal v = (total * p / Decimal(100)).rounded(2);
        valores.push_back(v);
        soma += v;
    }
    if (!valores.empty())
        valores.back() += total.rounded(2) - soma;
    return valores;
}

bool recebimentoParcela(int tipoMov) { return tipoMov == 2 || tipoMov == 4 || tipoMov == 6; }

CamposPagamentoParcela camposPagamentoParcela(int formaPagto, int tipoMov)
{
    CamposPagamentoParcela c;
    if (formaPagto != -5 && formaPagto != -6)
        return c;
    c.cheque = true;
    c.banco = recebimentoParcela(tipoMov);
    c.vencimento = formaPagto == -6;
    return c;
}

DocumentoParcelamento CarregaDocumentoOrigem(Transaction& tr, int idFinanceiro)
{
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral("select vl_baixa, id_tp_pagto, id_conta, no_cheque, cd_edi_banco, dt_vencto,"
                                                   " id_tp_mov_financ, dt_baixa, id_motivo_financ, no_doc_cobranca"
                                                   " from mov_financeiro where id_financeiro = :id"),
                                    {{"id", idFinanceiro}});
    if (r.eof())
        refuse(QStringLiteral("O documento a parcelar não foi encontrado."));
    if (!r["ID_MOTIVO_FINANC"].isNull() && RetornaTransferenciaMotivo(r["ID_MOTIVO_FINANC"].asInteger()) == QLatin1String("S"))
        refuse(QStringLiteral("Operação não permitida para Transferência Financeira"), Icon::Error);
    if (!r["DT_BAIXA"].isNull())
        refuse(QStringLiteral("Não permite o parcelamento de documento já baixado."));
    if (!r["NO_DOC_COBRANCA"].asString().trimmed().isEmpty())
        refuse(QStringLiteral("Já foi emitido um boleto desta parcela. Cancele este boleto para depois fazer o parcelamento."),
               Icon::Error);
    DocumentoParcelamento d;
    d.id = idFinanceiro;
    d.valorTotal = r["VL_BAIXA"].isNull() ? Decimal() : r["VL_BAIXA"].asDecimal();
    d.idTpPagto = r["ID_TP_PAGTO"].isNull() ? 0 : r["ID_TP_PAGTO"].asInteger();
    d.idConta = r["ID_CONTA"].isNull() ? 0 : r["ID_CONTA"].asInteger();
    d.cheque = r["NO_CHEQUE"].asString().trimmed();
    d.banco = r["CD_EDI_BANCO"].asString().trimmed();
    d.vencimento = r["DT_VENCTO"].isNull() ? QDate() : r["DT_VENCTO"].asDate();
    d.tipoMov = r["ID_TP_MOV_FINANC"].isNull() ? 0 : r["ID_TP_MOV_FINANC"].asInteger();
    return d;
}

int GeraParcelaParcial(int idOrigem, const DadosParcela& dados)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const int id = GeraParcelaParcial(tr, idOrigem, dados);
    tr.commit();
    return id;
}

int GeraParcelaParcial(Transaction& tr, int idOrigem, const DadosParcela& dados)
{
    const DocumentoParcelamento origem = CarregaDocumentoOrigem(tr, idOrigem);
    const Decimal parcial = dados.valor.rounded(2);
    if (parcial >= origem.valorTotal)
        refuse(QStringLiteral("O valor parcial deve ser menor que o valor total."));
    if (parcial <= Decimal())
        refuse(QStringLiteral("O valor parcial deve ser maior que zero."));

    Rows o = platform::db::firstRow(tr,
                                    QStringLiteral("select no_documento, ds_observacao, vl_documento, dt_emissao"
                                                   " from mov_financeiro where id_financeiro = :id with lock"),
                                    {{"id", idOrigem}});
    const QString numero = o[0].asString();
    const QString notas = o[1].asString();
    const Decimal documento = o[2].isNull() ? Decimal() : o[2].asDecimal();
    const QDate emissao = o[3].isNull() ? QDate() : o[3].asDate();
    const NumerosParcelamento numeros = numerosParcelamento(numero);

    const int idParcela = int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_FINANCEIRO_ID_PRY")));
    // The part copies the origin row; what it takes from the dialog is bound.
    const QStringList colunas = colunasFinanceiro(tr);
    const QStringList& trocadas = colunasTrocadasParcela();
    QStringList destino, origemSel;
    for (const QString& c : colunas)
        if (!trocadas.contains(c)) {
            destino << c;
            origemSel << c;
        }
    const auto troca = [&](const char* coluna, const char* expressao) {
        destino << QLatin1String(coluna);
        origemSel << QLatin1String(expressao);
    };
    troca("ID_FINANCEIRO", "cast(:id as integer)");
    troca("NO_DOCUMENTO", "cast(:numero as varchar(10))");
    troca("DT_VENCTO", "cast(:vencto as date)");
    troca("VL_DOCUMENTO", "cast(:valor as numeric(18,2))");
    troca("VL_BAIXA", "cast(:valor as numeric(18,2))");
    troca("DS_OBSERVACAO", "cast(:obs as blob sub_type text)");
    troca("DT_BAIXA", "cast(:baixa as date)");
    troca("ID_TP_PAGTO", "cast(:pagto as integer)");
    troca("ID_CONTA", "cast(:conta as integer)");
    troca("CD_EDI_BANCO", "cast(:banco as char(3))");
    troca("NO_CHEQUE", "cast(:cheque as varchar(12))");
    troca("ID_LOG_INC", "cast(:usuario as integer)");
    troca("DH_LOG_INC", "cast(:agora as timestamp)");
    troca("ID_DOC_ORIGEM", "cast(:origem as integer)");
    for (const char* zero : {"VL_DESCONTO", "VL_ABATIMENTO", "VL_OUTRAS_REDUCOES", "VL_ISS_RETIDO", "VL_IRRF", "VL_PIS_RETIDO",
                             "VL_COFINS_RETIDO", "VL_CS_RETIDO", "VL_OUTROS", "VL_MONETARIA", "VL_MULTA", "VL_JUROS",
                             "VL_OUTROS_ACRESCIMOS"})
        troca(zero, "0");
    const QVariant nulo;
    platform::db::exec(tr,
                       QStringLiteral("insert into mov_financeiro (") + destino.join(QStringLiteral(", "))
                           + QStringLiteral(") select ") + origemSel.join(QStringLiteral(", "))
                           + QStringLiteral(" from mov_financeiro where id_financeiro = :origem"),
                       {{"id", idParcela},
                        {"numero", numeros.parcela},
                        {"vencto", dados.vencimento.isValid() ? QVariant(dados.vencimento) : QVariant(origem.vencimento)},
                        {"valor", platform::db::dec(parcial)},
                        {"obs", observacaoParcela(notas, numeros.parcela, documento, emissao)},
                        {"baixa", dados.baixa.isValid() ? QVariant(dados.baixa) : nulo},
                        {"pagto", dados.formaPagto ? QVariant(*dados.formaPagto) : nulo},
                        {"conta", dados.conta ? QVariant(*dados.conta) : nulo},
                        {"banco", dados.banco.trimmed().isEmpty() ? QVariant(origem.banco) : QVariant(dados.banco.trimmed())},
                        {"cheque", dados.cheque.trimmed().isEmpty() ? QVariant(origem.cheque) : QVariant(dados.cheque.trimmed())},
                        {"usuario", shared::logUser()},
                        {"agora", shared::agoraEmpresa()},
                        {"origem", idOrigem}});

    platform::db::exec(tr,
                       QStringLiteral("update mov_financeiro set vl_baixa = vl_baixa - :valor, vl_documento = vl_documento - :valor,"
                                      " no_documento = :numero, ds_observacao = :obs where id_financeiro = :id"),
                       {{"valor", platform::db::dec(parcial)},
                        {"numero", numeros.origem},
                        {"obs", observacaoSaldo(notas, numeros.parcela, parcial, shared::hoje())},
                        {"id", idOrigem}});

    // The origin's open commission postings carried its whole amount: they
    // go, and the next posting run posts the balance and the part each at
    // its own amount (a paid one stays, and the part copies its protocol).
    platform::db::exec(tr, QStringLiteral("delete from mov_comissao where id_financeiro = :id and id_comissao_gerada is null"),
                       {{"id", idOrigem}});

    // The part's shares: the origin's percentages on the part's amount.
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select id_centro_custo, vl_rateio, po_rateio from mov_financeiro_centro_custo"
                                                    " where id_financeiro = :id order by id_financeiro_centro_custo"),
                                     {{"id", idOrigem}});
         !r.eof(); r.next())
        platform::db::exec(tr,
                           QStringLiteral("insert into mov_financeiro_centro_custo (id_financeiro_centro_custo, id_financeiro,"
                                          " id_centro_custo, vl_rateio, po_rateio) values (:chave, :id, :cc, :vl, :po)"),
                           {{"chave", int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_FINANC_CENTRO_CUSTO_ID")))},
                            {"id", idParcela},
                            {"cc", r[0].asInteger()},
                            {"vl", platform::db::dec(r[1].asDecimal())},
                            {"po", platform::db::dec(r[2].asDecimal())}});
    recalculaRateioParcelamento(tr, idParcela, parcial);
    // The origin's shares follow its new amount.
    const Decimal saldo = platform::db::scalarOr<Decimal>(
        tr, QStringLiteral("select coalesce(vl_documento, 0) + coalesce(vl_outros, 0) from mov_financeiro where id_financeiro = :id"),
        {{"id", idOrigem}}, Decimal());
    recalculaRateioParcelamento(tr, idOrigem, saldo);
    return idParcela;
}

}  // namespace finance
