#include "banking/UnRetornoItau.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"

#include <set>

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace banking {

namespace {

const QString& riNaoEncontrado()
{
    static const QString t = QStringLiteral("Título não encontrado");
    return t;
}

// The one receivable of the account due on that date with that face value:
// its id, "VARIOS" for more than one, "0" for none.
QString riPorValorVencimento(Transaction& tr, int idConta, Decimal valor, const QDate& vencto)
{
    Rows r = platform::db::open(tr,
                                QStringLiteral("select first 2 ID_FINANCEIRO from MOV_FINANCEIRO where ID_CONTA = :conta"
                                               " and DT_VENCTO = :vencto and VL_DOCUMENTO = :valor and ID_TP_MOV_FINANC in (2, 8)"),
                                {{QStringLiteral("conta"), idConta},
                                 {QStringLiteral("vencto"), vencto},
                                 {QStringLiteral("valor"), platform::db::dec(valor)}});
    if (r.eof())
        return QStringLiteral("0");
    const QString id = QString::number(r["ID_FINANCEIRO"].asInteger());
    r.next();
    return r.eof() ? id : QStringLiteral("VARIOS");
}

// The one receivable of the account whose document number starts with
// `documento` (its first six characters) and that is due on that date.
int riPorDocumento(Transaction& tr, int idConta, const QString& documento, const QDate& vencto)
{
    if (documento.isEmpty())
        return 0;
    Rows r = platform::db::open(tr,
                                QStringLiteral("select first 2 ID_FINANCEIRO from MOV_FINANCEIRO where ID_CONTA = :conta"
                                               " and NO_DOCUMENTO starting with :doc and substring(NO_DOCUMENTO from 1 for 6) = :doc"
                                               " and DT_VENCTO = :vencto and ID_TP_MOV_FINANC in (2, 8)"),
                                {{QStringLiteral("conta"), idConta}, {QStringLiteral("doc"), documento}, {QStringLiteral("vencto"), vencto}});
    if (r.eof())
        return 0;
    const int id = r["ID_FINANCEIRO"].asInteger();
    r.next();
    return r.eof() ? id : 0;
}

// The title of the id, only when it belongs to the account.
// The one receivable of the account with the nosso número as the bank
// returns it (063-070): stored "carteira/nnnnnnnn-d" under the line's
// carteira (083-085), or the bank's own eight digits; 0 when none or several.
int riPorNossoNumero(Transaction& tr, int idConta, const QString& carteira, const QString& nosso)
{
    if (nosso.size() != 8 || ApenasDigitos(nosso) != nosso || nosso == QLatin1String("00000000"))
        return 0;
    Rows r = platform::db::open(tr,
                                QStringLiteral("select first 2 ID_FINANCEIRO from MOV_FINANCEIRO where ID_CONTA = :conta"
                                               " and ID_TP_MOV_FINANC in (2, 8) and (NO_DOC_COBRANCA starting with :prefixo"
                                               " or NO_DOC_COBRANCA = :nosso)"),
                                {{QStringLiteral("conta"), idConta},
                                 {QStringLiteral("prefixo"), carteira + QLatin1Char('/') + nosso + QLatin1Char('-')},
                                 {QStringLiteral("nosso"), nosso}});
    if (r.eof())
        return 0;
    const int id = r["ID_FINANCEIRO"].asInteger();
    r.next();
    return r.eof() ? id : 0;
}

std::optional<TituloRetorno> riTituloDaConta(Transaction& tr, int idConta, int idFinanceiro)
{
    if (!platform::db::exists(tr, QStringLiteral("select 1 from MOV_FINANCEIRO where ID_FINANCEIRO = :id and ID_CONTA + 0 = :conta"),
                              {{QStringLiteral("id"), idFinanceiro}, {QStringLiteral("conta"), idConta}}))
        return std::nullopt;
    return carregaTituloRetorno(tr, idFinanceiro);
}

// The notices of a fee or a cost the bank debits for the one title of the
// line (its collection fee, 176-188). The monthly debits of the same fees
// (30, 40-46, 51-55, 62, 88-93) are the month's sums and stay notices.
bool riAvisoDebitaTarifa(int codigo)
{
    static const std::set<int> codigos{20, 23, 26, 27, 28, 29, 33, 34, 35, 36, 37, 38, 39, 48, 56, 61, 80, 82, 83, 85, 86, 87};
    return codigos.count(codigo) > 0;
}

}  // namespace

QString verificaCabecalhoItau(const QString& linha, const QString& agencia, const QString& conta)
{
    if (linha.mid(0, 19).trimmed() != QLatin1String("02RETORNO01COBRANCA"))
        return QStringLiteral("Este não é um arquivo de retorno válido.");
    if (linha.mid(76, 3).trimmed() != QLatin1String("341"))
        return QStringLiteral("Este não é um arquivo de retorno do Banco do Itau.");
    if (linha.mid(26, 4).trimmed() != agencia.trimmed() || linha.mid(32, 5).trimmed() != conta.trimmed())
        return QStringLiteral("Processamento NÃO realizado. Este arquivo de retorno não é da mesma agência e conta corrente "
                              "selecionada.");
    return {};
}

LinhaRetorno leDetalheItau400(const QString& linha)
{
    LeitorPosicoes p(linha);
    LinhaRetorno l;
    l.idFinanceiro = idFinanceiroDaLinha(p.texto(38, 25));
    l.nossoNumero = p.texto(63, 8);
    l.comando = p.texto(109, 2);
    l.dataGeracao = linha.mid(110, 6);
    l.dataLiquidacao = l.dataGeracao;
    l.numeroDocumento = p.texto(117, 10);
    l.dataVencto = p.texto(147, 6);
    l.valorOriginal = p.valor(153, 11, QStringLiteral("valor do título"));
    l.tarifa = p.valor(176, 11, QStringLiteral("tarifa de cobrança"));
    l.abatimento = p.valor(228, 11, QStringLiteral("abatimento"));
    l.desconto = p.valor(241, 11, QStringLiteral("desconto"));
    l.valorLiquido = p.valor(254, 11, QStringLiteral("valor principal"));
    l.valorJuros = p.valor(267, 11, QStringLiteral("juros e multa"));
    l.valorRecebido = l.tarifa + l.valorLiquido;
    l.credito = p.data(296, QStringLiteral("data do crédito"));
    l.liquidacao = p.data(111, QStringLiteral("data da ocorrência"));
    l.geracao = l.liquidacao;
    p.texto(378, 8);
    l.falha = p.falha();
    return l;
}

void liquidacaoItau(TituloRetorno& t, const LinhaRetorno& l)
{
    t.abatimento += l.abatimento;
    t.descontoTit += l.desconto;
    t.multa += l.valorJuros;
    t.juros = Decimal();
    // The settlement is what the payer paid: the principal credited and the
    // bank's fee, which is the account's own debit (creditaLiquidacao). The
    // withheld taxes are deductions of the title as the financial document
    // adds them, so its parts still add to what was paid at its next save.
    t.vlBaixa = l.valorRecebido;
    const Decimal reducoes = t.abatimento + t.descontoTit + t.outrasReducoes + t.irrf + t.pis + t.cofins + t.cs + t.iss;
    const Decimal acrescimos = t.multa + t.juros + t.monetaria + t.outrosAcrescimos;
    const Decimal diferenca = (t.documento + t.outros - reducoes + acrescimos - t.vlBaixa).rounded(2);
    if (diferenca < Decimal())
        t.outrosAcrescimos -= diferenca;
    else
        t.outrasReducoes += diferenca;
}

void retornoItau400(ExecucaoRetorno& e, const QStringList& linhas)
{
    e.ids.clear();
    // The header and its agency and account were checked before the run
    // (verificaArquivoRetorno).
    bool bancoImprime = false;
    {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        bancoImprime = platform::db::scalarOr<QString>(tr, QStringLiteral("select ST_IMPRIME_BOLETO from CAD_CONTA where ID_CONTA = :c"),
                                                       {{QStringLiteral("c"), e.pedido.idConta}}, QString())
                           .trimmed() == QLatin1String("B");
    }
    e.log << cabecalhoLogRetorno(e.pedido.conta, e.pedido.arquivo, e.pedido.hoje);
    const int total = static_cast<int>(linhas.size());
    for (int n = 1; n < total; ++n) {
        if (e.pedido.progresso)
            e.pedido.progresso(n, total);
        const QString& linha = linhas[n];
        if (linha.trimmed().left(1) != QLatin1String("1"))
            continue;
        LinhaRetorno l = leDetalheItau400(linha);
        // The log names the payer as the bank wrote it.
        const QString devedor = linha.mid(324, 30).trimmed();
        if (!l.falha.isEmpty()) {
            e.ids << QStringLiteral("0");
            e.registra(l, devedor, QStringLiteral("ERRO"), QStringLiteral("Linha %1 não pôde ser lida: %2.").arg(n + 1).arg(l.falha));
            continue;
        }
        // A line without due date is looked up by its keys alone.
        const QDate vencto = semVencimento(l) ? QDate() : LeitorPosicoes(linha).data(147, {}).value_or(QDate());
        std::optional<TituloRetorno> t;
        {
            Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
            // Without the id the remittance sent, the nosso número as the bank returns it.
            if (l.idFinanceiro == QLatin1String("0"))
                if (const int id = riPorNossoNumero(tr, e.pedido.idConta, linha.mid(82, 3).trimmed(), l.nossoNumero); id != 0)
                    l.idFinanceiro = QString::number(id);
            if (l.idFinanceiro == QLatin1String("0")) {
                const QString achado = vencto.isValid() ? riPorValorVencimento(tr, e.pedido.idConta, l.valorOriginal, vencto)
                                                        : QStringLiteral("0");
                if (achado == QLatin1String("VARIOS")) {
                    e.registra(l, devedor, QStringLiteral("ERRO"),
                               QStringLiteral("Título em duplicidade localizado com o valor e vencimento."));
                    continue;
                }
                if (achado == QLatin1String("0")) {
                    e.registra(l, devedor, QStringLiteral("ERRO"), riNaoEncontrado());
                    continue;
                }
                l.idFinanceiro = achado;
            }
            // The title found, below, is the summary's.
            e.ids << QStringLiteral("0");
            t = riTituloDaConta(tr, e.pedido.idConta, l.idFinanceiro.toInt());
            if (!t && vencto.isValid())
                if (const int id = riPorDocumento(tr, e.pedido.idConta, linha.mid(37, 6).trimmed(), vencto); id != 0)
                    t = carregaTituloRetorno(tr, id);
        }
        if (!t) {
            e.registra(l, devedor, QStringLiteral("ERRO"), riNaoEncontrado());
            continue;
        }
        // The summary reads the title found, whatever key found it.
        e.ids.back() = QString::number(t->idFinanceiro);
        const auto o = e.ocorrencias.find(codigoOcorrencia(l.comando));
        const QString categoria = o == e.ocorrencias.end() ? QString() : o->second.categoria;
        if (categoria != QLatin1String("A") && categoria != QLatin1String("B") && categoria != QLatin1String("E")) {
            e.registra(l, devedor, QStringLiteral("ERRO"), {});
            continue;
        }
        const bool liquida = categoria == QLatin1String("B");
        if (liquida && t->baixa) {
            e.registra(l, devedor, QStringLiteral("AVISO"), QStringLiteral("Título localizado com o valor e vencimento já baixado"));
            continue;
        }
        const QString tipoFalha = categoria == QLatin1String("A") ? QStringLiteral("AVISO") : QStringLiteral("ERRO");
        if (!l.liquidacao) {
            e.registra(l, devedor, tipoFalha, QStringLiteral("Data do arquivo de retorno incorreta."));
            continue;
        }
        t->dtRetorno = l.liquidacao;
        if (liquida) {
            t->baixa = e.pedido.dataBaixa ? e.pedido.dataBaixa : l.liquidacao;
            t->extrato = l.credito ? l.credito : t->baixa;
            t->cdRetorno = l.comando + QLatin1Char('-') + linha.mid(377, 8) + QLatin1Char('-') + linha.mid(301, 4);
            t->gerarArquivo = QStringLiteral("N");
            liquidacaoItau(*t, l);
        } else {
            t->cdRetorno = l.comando;
            t->gerarArquivo = categoria == QLatin1String("E") ? QStringLiteral("S") : QStringLiteral("N");
        }
        if (bancoImprime && categoria != QLatin1String("E"))
            t->novoDocCobranca = linha.mid(85, 8);
        QString motivo;
        const bool ok = e.unidadeTitulo(
            [&](Transaction& tr) {
                e.gravaTitulo(tr, *t, liquida);
                if (liquida)
                    e.creditaLiquidacao(tr, t->idFinanceiro, l, l.credito);
                else if (categoria == QLatin1String("A") && riAvisoDebitaTarifa(codigoOcorrencia(l.comando)))
                    e.debitaTarifaAviso(tr, *t, l, l.credito ? l.credito : l.liquidacao);
            },
            motivo);
        if (!ok)
            e.registra(l, devedor, QStringLiteral("ERRO"), QStringLiteral("Título não alterado: ") + motivo);
        else
            e.registra(l, devedor, liquida ? QStringLiteral("BAIXA") : tipoFalha, {});
    }
    if (!e.ids.isEmpty()) {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        e.log << resumoRetorno(tr, e.pedido.idConta, e.ids, e.ocorrencias);
    }
}

}  // namespace banking
