#include "banking/UnRetornoBradesco.h"
#include "banking/UnRetornoOcorrencia.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <algorithm>

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace banking {

namespace {

// Whether the document number the bank returned (117-126, what the
// remittance sent at 111-120) is the title's. Files written before the
// remittance sent the document alone carried it followed by the account's
// counter, cut to the field's ten characters: such a file's return is still
// the title's.
bool rdMesmoDocumento(const QString& doTitulo, const QString& daLinha)
{
    if (daLinha == doTitulo)
        return true;
    const QString resto = daLinha.mid(doTitulo.size());
    if (!daLinha.startsWith(doTitulo) || resto.isEmpty())
        return false;
    return std::all_of(resto.cbegin(), resto.cend(), [](QChar c) { return c.isDigit(); });
}

// The title of the account with this id, confirmed by its document number
// and due date (when the line has one); without a title of the id, the one
// receivable of the account with the line's nosso número, else the one
// whose document's first six characters are the line's document number and
// that is due on the line's date.
std::optional<TituloRetorno> rdLocaliza(Transaction& tr, int idConta, const LinhaRetorno& l, const QDate& vencto)
{
    Rows r = platform::db::open(tr,
                                QStringLiteral("select NO_DOCUMENTO, DT_VENCTO from MOV_FINANCEIRO where ID_FINANCEIRO = :id"
                                               " and ID_CONTA + 0 = :conta"),
                                {{QStringLiteral("id"), l.idFinanceiro.toInt()}, {QStringLiteral("conta"), idConta}});
    if (!r.eof()) {
        const QString documento = r["NO_DOCUMENTO"].isNull() ? QString() : r["NO_DOCUMENTO"].asString().trimmed();
        if (!rdMesmoDocumento(documento, l.numeroDocumento) || (vencto.isValid() && r["DT_VENCTO"].asDate() != vencto))
            return std::nullopt;
        return carregaTituloRetorno(tr, l.idFinanceiro.toInt());
    }
    // The nosso número as the bank returns it (071-082), under any wallet
    // of the stored "cc/nnnnnnnnnnn-d".
    const QString nosso = l.nossoNumero.left(11);
    if (nosso.size() == 11 && nosso != QString(11, QLatin1Char('0'))) {
        Rows n = platform::db::open(tr,
                                    QStringLiteral("select first 2 ID_FINANCEIRO from MOV_FINANCEIRO where ID_CONTA = :conta"
                                                   " and ID_TP_MOV_FINANC in (2, 8) and NO_DOC_COBRANCA like :padrao"),
                                    {{QStringLiteral("conta"), idConta}, {QStringLiteral("padrao"), QStringLiteral("%/") + l.nossoNumero}});
        if (!n.eof()) {
            const int id = n["ID_FINANCEIRO"].asInteger();
            n.next();
            if (n.eof())
                return carregaTituloRetorno(tr, id);
        }
    }
    // A number longer than the six characters compared names no document.
    if (l.numeroDocumento.isEmpty() || l.numeroDocumento.size() > 6 || !vencto.isValid())
        return std::nullopt;
    Rows f = platform::db::open(tr,
                                QStringLiteral("select first 2 ID_FINANCEIRO from MOV_FINANCEIRO where ID_CONTA = :conta"
                                               " and NO_DOCUMENTO starting with :doc and substring(NO_DOCUMENTO from 1 for 6) = :doc"
                                               " and DT_VENCTO = :vencto and ID_TP_MOV_FINANC in (2, 8)"),
                                {{QStringLiteral("conta"), idConta},
                                 {QStringLiteral("doc"), l.numeroDocumento},
                                 {QStringLiteral("vencto"), vencto}});
    if (f.eof())
        return std::nullopt;
    const int id = f["ID_FINANCEIRO"].asInteger();
    f.next();
    return f.eof() ? carregaTituloRetorno(tr, id) : std::nullopt;
}

}  // namespace

QString verificaCabecalhoBradesco(const QString& linha)
{
    if (linha.mid(0, 19).trimmed() != QLatin1String("02RETORNO01COBRANCA") || linha.mid(76, 3).trimmed() != QLatin1String("237"))
        return QStringLiteral("Este não é um arquivo de retorno do Banco Bradesco.");
    return {};
}

void valoresLeiauteBradesco400(LeitorPosicoes& p, LinhaRetorno& l)
{
    l.valorOriginal = p.valor(153, 11, QStringLiteral("valor do título"));
    l.tarifa = p.valor(176, 11, QStringLiteral("despesas de cobrança"));
    l.outrasDespesas = p.valor(189, 11, QStringLiteral("outras despesas"));
    l.abatimento = p.valor(228, 11, QStringLiteral("abatimento"));
    l.desconto = p.valor(241, 11, QStringLiteral("desconto"));
    l.valorRecebido = p.valor(254, 11, QStringLiteral("valor pago"));
    l.valorJuros = p.valor(267, 11, QStringLiteral("juros"));
}

LinhaRetorno leDetalheBradesco400(const QString& linha)
{
    LeitorPosicoes p(linha);
    LinhaRetorno l;
    l.idFinanceiro = idFinanceiroDaLinha(p.texto(38, 10));
    l.nossoNumero = p.texto(71, 11) + QLatin1Char('-') + p.texto(82, 1);
    l.comando = p.texto(109, 2);
    l.dataGeracao = linha.mid(110, 6);
    l.numeroDocumento = p.texto(117, 10);
    l.dataVencto = p.texto(147, 6);
    valoresLeiauteBradesco400(p, l);
    l.credito = p.data(296, QStringLiteral("data do crédito"));
    l.complemento = linha.mid(318, 10);
    p.texto(319, 10);
    // Paid on the day of the occurrence (111-116); credited on the credit date.
    l.geracao = p.data(111, QStringLiteral("data da ocorrência"));
    l.liquidacao = l.geracao;
    l.dataLiquidacao = l.dataGeracao;
    l.falha = p.falha();
    return l;
}

void retornoBradesco400(ExecucaoRetorno& e, const QStringList& linhas)
{
    percorreRetorno400(e, linhas, leDetalheBradesco400, [&](LinhaRetorno& l, const QString& linha) {
        // A line without due date is found by its keys alone.
        const QDate vencto = semVencimento(l) ? QDate() : LeitorPosicoes(linha).data(147, {}).value_or(QDate());
        std::optional<TituloRetorno> t;
        {
            Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
            t = rdLocaliza(tr, e.pedido.idConta, l, vencto);
        }
        if (!t) {
            e.registra(l, {}, QStringLiteral("ERRO"), QStringLiteral("Título não encontrado: ") + linha.mid(70, 12).trimmed());
            return;
        }
        e.ids.back() = QString::number(t->idFinanceiro);
        RegrasOcorrencia regras;
        // Settled on the day paid (the occurrence, 111-116) at the amount
        // paid; the bank's fee (176-188) and other charges or protest costs
        // (189-201) debited on the account beside its credit, on the credit
        // date (296-301); the fee of a notice 28 debited on its own.
        regras.dataBaixa = l.liquidacao;
        regras.tarifaNoCredito = true;
        regras.codigoDebitoTarifa = 28;
        regras.codigoDesconhecido = l.comando;
        trataOcorrencia(e, l, *t, regras);
    });
}

}  // namespace banking
