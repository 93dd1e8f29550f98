#include "finance/UnTransferencia.h"

#include "finance/UnNovoDocumentoFinanceiro.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace finance {

namespace {

RecusaBaixaLote erroTr(const QString& t) { return RecusaBaixaLote{t, QString(), true}; }

struct ContaTr {
    int titular = 0;
    bool empresa = false;
    QString nome;
};

ContaTr leConta(Transaction& tr, int conta)
{
    ContaTr c;
    Rows r = platform::db::firstRow(tr, QStringLiteral("select co.id_titular, pe.ct_empresa, co.nm_conta from cad_conta co"
                                                       " left join cad_pessoa pe on pe.id_pessoa = co.id_titular where co.id_conta = :id"),
                                    {{"id", conta}});
    if (r.eof())
        return c;
    c.titular = r[0].isNull() ? 0 : r[0].asInteger();
    c.empresa = r[1].asString().trimmed() == QLatin1String("S");
    c.nome = r[2].asString().trimmed();
    return c;
}

}  // namespace

std::vector<ItemListaGestao> MotivosTransferencia(Transaction& tr)
{
    std::vector<ItemListaGestao> itens;
    for (Rows r = platform::db::open(tr, QStringLiteral("select id_motivo_financ, ds_motivo_financ from tab_motivo_financ"
                                                        " where ct_transferencia = 'S' and id_tp_mov_financ = 1 order by ds_motivo_financ"));
         !r.eof(); r.next())
        itens.push_back({r[0].asInteger(), r[1].asString().trimmed()});
    return itens;
}

void PadroesMotivoTransferencia(Transaction& tr, Transferencia& t, const QDate& hoje)
{
    if (!t.motivo)
        return;
    Rows r = platform::db::firstRow(tr, QStringLiteral("select vl_bruto_documento, dia_vencimento, ds_historico from tab_motivo_financ"
                                                       " where id_motivo_financ = :id"),
                                    {{"id", *t.motivo}});
    if (r.eof())
        return;
    if (t.valor.isZero() && !r[0].isNull())
        t.valor = r[0].asDecimal();
    const int dia = r[1].isNull() ? 0 : r[1].asInteger();
    if (dia > 0) {
        QDate mes(hoje.year(), hoje.month(), 1);
        if (dia < hoje.day())
            mes = mes.addMonths(1);
        t.data = QDate(mes.year(), mes.month(), std::min(dia, mes.daysInMonth()));
    }
    if (t.historico.trimmed().isEmpty() && !r[2].asString().trimmed().isEmpty())
        t.historico = r[2].asString().trimmed();
}

std::optional<RecusaBaixaLote> ValidaTransferencia(Transaction& tr, const Transferencia& t)
{
    if (!t.origem)
        return erroTr(QStringLiteral("Informe a Conta de Origem"));
    const ContaTr origem = leConta(tr, *t.origem);
    if (!origem.empresa)
        return erroTr(QStringLiteral("O titular da Conta de Origem deve ser da categoria Nossa Zodurad"));
    if (!t.destino)
        return erroTr(QStringLiteral("Informe a Conta de Destino"));
    const ContaTr destino = leConta(tr, *t.destino);
    if (!destino.empresa)
        return erroTr(QStringLiteral("O titular da Conta de Destino deve ser da categoria Nossa Zodurad"));
    if (!t.motivo)
        return erroTr(QStringLiteral("Informe o Motivo da Transferência"));
    Rows m = platform::db::firstRow(tr, QStringLiteral("select id_motivo_movimento_dup, ct_transferencia_mesmo_titular from tab_motivo_financ"
                                                       " where id_motivo_financ = :id"),
                                    {{"id", *t.motivo}});
    if (m.eof() || m[0].isNull() || m[0].asInteger() == 0)
        return erroTr(QStringLiteral("Informe o Motivo para Duplicação do Movimento Financeiro no cadastro de Motivos de Movimento "
                                     "Financeiro"));
    if (t.valor.isZero())
        return erroTr(QStringLiteral("Informe o valor a ser transferido"));
    if (!t.data.isValid())
        return erroTr(QStringLiteral("Informe a Data da Transferência"));
    if (m[1].asString().trimmed() == QLatin1String("S") && origem.titular != destino.titular)
        return erroTr(QStringLiteral("Este motivo de transferência exige o mesmo titular nas contas de origem e destino"));
    return std::nullopt;
}

std::pair<int, int> GeraTransferencia(Transaction& tr, const Transferencia& t)
{
    const ContaTr origem = leConta(tr, *t.origem);
    const ContaTr destino = leConta(tr, *t.destino);
    const int dup = platform::db::scalarOr<int>(tr, QStringLiteral("select id_motivo_movimento_dup from tab_motivo_financ where id_motivo_financ = :id"),
                                                {{"id", *t.motivo}}, 0);
    NovoDocumentoFinanceiro d;
    d.emissao = d.vencimento = d.baixa = d.extrato = t.data;
    d.numero = t.documento.trimmed();
    d.documento = d.valorBaixa = t.valor;
    d.historico = t.historico.trimmed();
    d.tpPagto = t.tpPagto.value_or(0);
    d.usuario = t.usuario;
    d.cheque = t.cheque.trimmed();
    d.observacao = t.anotacoes.trimmed();
    NovoDocumentoFinanceiro saida = d;
    saida.pessoa = destino.titular;
    saida.empresa = origem.titular;
    saida.tipo = 1;
    saida.motivo = *t.motivo;
    saida.conta = *t.origem;
    const int primeiro = InsereDocumentoFinanceiro(tr, saida);
    NovoDocumentoFinanceiro entrada = d;
    entrada.pessoa = origem.titular;
    entrada.empresa = destino.titular;
    entrada.tipo = 2;
    entrada.motivo = dup;
    entrada.conta = *t.destino;
    entrada.docOrigem = primeiro;
    const int segundo = InsereDocumentoFinanceiro(tr, entrada);
    platform::db::exec(tr, QStringLiteral("update mov_financeiro mf set mf.id_doc_origem = :segundo where mf.id_financeiro = :primeiro"),
                       {{"segundo", segundo}, {"primeiro", primeiro}});
    return {primeiro, segundo};
}

std::optional<RecusaBaixaLote> ValidaCancelamentoTransferencia(Transaction& tr, int idFinanceiro, QString& pergunta)
{
    Rows r = platform::db::firstRow(tr, QStringLiteral("select mo.ct_transferencia, mf.vl_documento, mf.dt_baixa, mf.id_doc_origem, mf.id_conta,"
                                                       " mf.id_mov_conta, (select o.id_conta from mov_financeiro o where o.id_financeiro ="
                                                       " mf.id_doc_origem), (select o.id_mov_conta from mov_financeiro o where"
                                                       " o.id_financeiro = mf.id_doc_origem) from mov_financeiro mf"
                                                       " left join tab_motivo_financ mo on mo.id_motivo_financ = mf.id_motivo_financ"
                                                       " where mf.id_financeiro = :id"),
                                    {{"id", idFinanceiro}});
    if (r.eof() || r[0].asString().trimmed() != QLatin1String("S"))
        return erroTr(QStringLiteral("O motivo deste movimento não é de Transferência Financeira"));
    auto inteiro = [&r](int c) { return r[c].isNull() ? 0 : r[c].asInteger(); };
    if (inteiro(5) != 0 || inteiro(7) != 0)
        return erroTr(QStringLiteral("Exclusão não permitida. Existem documentos vinculados ao movimento de conta corrente."));
    auto nome = [&tr](int conta) {
        const QString n = conta == 0 ? QString() : leConta(tr, conta).nome;
        return n.isEmpty() ? QStringLiteral("(Não Identificada)") : n;
    };
    pergunta = QStringLiteral("Confirma o cancelamento da transferência financeira no valor de R$ ")
             + shared::formatMasked(r[1].isNull() ? Decimal() : r[1].asDecimal(), QStringLiteral("###,###,##0.00"))
             + QStringLiteral(" feita no dia ") + (r[2].isNull() ? QString() : r[2].asDate().toString(QStringLiteral("dd/MM/yyyy")))
             + QStringLiteral(" da conta ") + nome(inteiro(6)) + QStringLiteral(" para a conta ") + nome(inteiro(4)) + QLatin1Char('?');
    return std::nullopt;
}

void CancelaTransferencia(Transaction& tr, int idFinanceiro)
{
    const int outro = platform::db::scalarOr<int>(tr, QStringLiteral("select coalesce(id_doc_origem, 0) from mov_financeiro where id_financeiro = :id"),
                                                  {{"id", idFinanceiro}}, 0);
    // The two halves point at each other: both go, in one unit of work.
    platform::db::exec(tr, QStringLiteral("update mov_financeiro set id_doc_origem = null where id_financeiro in (:a, :b)"),
                       {{"a", idFinanceiro}, {"b", outro}});
    platform::db::exec(tr, QStringLiteral("delete from mov_financeiro where id_financeiro in (:a, :b)"), {{"a", idFinanceiro}, {"b", outro}});
}

}  // namespace finance
