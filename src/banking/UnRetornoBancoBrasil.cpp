#include "banking/UnRetornoBancoBrasil.h"
#include "finance/UnFormaPagtoBoleto.h"

#include "banking/UnRetornoOcorrencia.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace banking {

namespace {

const QString& rbNaoEncontrado()
{
    static const QString t = QStringLiteral("Não encontrado documento com este vencto e valor.");
    return t;
}

QString rbCabecalho(const QString& linha, int inicio, int largura) { return linha.mid(inicio - 1, largura).trimmed(); }

// A candidate row of a lookup: the first one of the statement (sorted, not
// walked in key order, so the account's index finds the rows).
struct CandidatoRetorno {
    int id = 0;
    int tipo = 0;
    QDate vencto;
    std::optional<Decimal> vlBaixa;
    std::optional<Decimal> vlDocumento;
};

std::optional<CandidatoRetorno> rbPrimeiro(Transaction& tr, const QString& condicao, const Params& p)
{
    Rows r = platform::db::open(tr,
                                QStringLiteral("select first 1 MF.ID_FINANCEIRO, MF.ID_TP_MOV_FINANC, MF.DT_VENCTO, MF.VL_BAIXA,"
                                               " MF.VL_DOCUMENTO from MOV_FINANCEIRO MF where ") +
                                    condicao + QStringLiteral(" order by MF.ID_FINANCEIRO + 0"),
                                p);
    if (r.eof())
        return std::nullopt;
    CandidatoRetorno c;
    c.id = r["ID_FINANCEIRO"].asInteger();
    c.tipo = r["ID_TP_MOV_FINANC"].asInteger();
    c.vencto = r["DT_VENCTO"].asDate();
    if (!r["VL_BAIXA"].isNull())
        c.vlBaixa = r["VL_BAIXA"].asDecimal();
    if (!r["VL_DOCUMENTO"].isNull())
        c.vlDocumento = r["VL_DOCUMENTO"].asDecimal();
    return c;
}

// The due date confirms the title when the line carries one; the bank
// fills it only for wallets 11, 12, 17, 31 and 51, so for the others the
// key and the value decide.
bool rbConfere(const CandidatoRetorno& c, const LinhaRetorno& l, bool exigeTipo)
{
    if (exigeTipo && c.tipo != 2 && c.tipo != 8)
        return false;
    if (!semVencimento(l) && c.vencto.toString(QStringLiteral("ddMMyy")) != l.dataVencto)
        return false;
    // The amount to collect, or the face value: a settled title's amount is
    // what the bank credited, and it is still the title the line names.
    return (c.vlBaixa && *c.vlBaixa == l.valorOriginal) || (c.vlDocumento && *c.vlDocumento == l.valorOriginal);
}

// By id, by nosso número, by document number: each key only while nothing
// was confirmed and only when the line has it; always within the account.
std::optional<int> rbLocaliza(Transaction& tr, int idConta, const LinhaRetorno& l, const QString& filtro, bool nossoPrefixo,
                              bool exigeTipo)
{
    const auto tenta = [&](const QString& condicao, const QString& nome, const QVariant& valor) -> std::optional<int> {
        const auto c = rbPrimeiro(tr, condicao + filtro, {{QStringLiteral("conta"), idConta}, {nome, valor}});
        if (c && rbConfere(*c, l, exigeTipo))
            return c->id;
        return std::nullopt;
    };
    std::optional<int> achado;
    if (l.idFinanceiro != QLatin1String("0"))
        // By its key alone: the account's indexes would read all its titles.
        achado = tenta(QStringLiteral("MF.ID_FINANCEIRO = :id and MF.ID_CONTA + 0 = :conta"), QStringLiteral("id"),
                       l.idFinanceiro.toInt());
    if (!achado && !l.nossoNumero.isEmpty())
        achado = nossoPrefixo ? tenta(QStringLiteral("MF.ID_CONTA = :conta and MF.NO_DOC_COBRANCA starting with :nn"),
                                      QStringLiteral("nn"), l.nossoNumero)
                              : tenta(QStringLiteral("MF.ID_CONTA = :conta and MF.NO_DOC_COBRANCA = :nn"), QStringLiteral("nn"),
                                      l.nossoNumero);
    // A document number repeats across titles: without a due date it
    // cannot tell them apart.
    if (!achado && !l.numeroDocumento.isEmpty() && !semVencimento(l))
        achado = tenta(QStringLiteral("MF.ID_CONTA = :conta and MF.NO_DOCUMENTO = :doc"), QStringLiteral("doc"), l.numeroDocumento);
    return achado;
}

QString rbJaBaixado(const QDate& d) { return QStringLiteral("Documento já baixado em ") + d.toString(QStringLiteral("dd/MM/yyyy")); }

// The bank's fee, other charges and credit date of a settled line, read
// at the same positions by both layouts.
void rbLeCredito(LeitorPosicoes& p, LinhaRetorno& l)
{
    l.credito = p.data(176, QStringLiteral("data do crédito"));
    l.tarifa = p.valor(182, 5, QStringLiteral("tarifa"));
    l.valorLiquido = p.valor(306, 11, QStringLiteral("valor do crédito"));
}

// Before a settlement: a net credit above the amount paid. One below zero
// (deductions above the amount paid) settles at the amount paid, the
// deductions debited on the account (creditaLiquidacao).
QString rbCreditoInvalido(const LinhaRetorno& l)
{
    const Decimal liquido = creditoLiquido(l);
    if (liquido <= l.valorRecebido)
        return {};
    return QStringLiteral("Crédito líquido %1 incompatível com o valor recebido %2.")
        .arg(liquido.toBrazilian(), l.valorRecebido.toBrazilian());
}

// The observation of a settled line: the bank's deductions when it made any.
QString rbObsBaixa(const QString& texto, const LinhaRetorno& l)
{
    const Decimal deducoes = l.valorRecebido - creditoLiquido(l);
    if (deducoes.isZero())
        return texto;
    QString obs = texto + QStringLiteral(" Tarifa/despesas: %1; crédito líquido: %2")
                              .arg(deducoes.toBrazilian(), creditoLiquido(l).toBrazilian());
    if (l.credito)
        obs += QStringLiteral(" em ") + l.credito->toString(QStringLiteral("dd/MM/yyyy"));
    return obs + QLatin1Char('.');
}

}  // namespace

// --- header and details ----------------------------------------------------

QString verificaCabecalhoBancoBrasilTipo7(const QString& linha, QString& dataGeracao)
{
    if (rbCabecalho(linha, 1, 19) != QLatin1String("02RETORNO01COBRANCA"))
        return QStringLiteral("Este Arquivo não esta no padrão CBR643.");
    if (rbCabecalho(linha, 77, 3) != QLatin1String("001"))
        return QStringLiteral("Este arquivo não é do Banco do Brasil.");
    dataGeracao = linha.mid(94, 6);
    return {};
}

QString verificaCabecalhoBancoBrasilTipo1(const QString& linha, QString& dataGeracao)
{
    if (rbCabecalho(linha, 1, 19) != QLatin1String("02RETORNO01COBRANCA"))
        return QStringLiteral("Este não é um arquivo de retorno válido.");
    if (rbCabecalho(linha, 77, 3) != QLatin1String("001"))
        return QStringLiteral("Este não é um arquivo de retorno do Banco do Brasil Carteira 641-6.");
    dataGeracao = linha.mid(94, 6);
    return {};
}

LinhaRetorno leDetalheBancoBrasil400Tipo7(const QString& linha, const QString& dataGeracao)
{
    LeitorPosicoes p(linha);
    LinhaRetorno l;
    l.dataGeracao = dataGeracao;
    l.idFinanceiro = idFinanceiroDaLinha(p.texto(39, 25));
    l.nossoNumero = p.texto(64, 17);
    l.complemento = p.texto(87, 2);
    l.comando = p.texto(109, 2);
    l.dataLiquidacao = p.texto(111, 6);
    l.numeroDocumento = p.texto(117, 10);
    l.dataVencto = p.texto(147, 6);
    l.valorOriginal = p.valor(153, 11, QStringLiteral("valor do título"));
    l.valorRecebido = p.valor(254, 11, QStringLiteral("valor recebido"));
    l.valorJuros = p.valor(267, 11, QStringLiteral("juros"));
    rbLeCredito(p, l);
    l.liquidacao = p.data(111, QStringLiteral("data de liquidação"));
    LeitorPosicoes cab(dataGeracao);
    l.geracao = cab.data(1, QStringLiteral("data do arquivo"));
    l.falha = p.falha();
    return l;
}

LinhaRetorno leDetalheBancoBrasil400Tipo1(const QString& linha, const QString& dataGeracao)
{
    LeitorPosicoes p(linha);
    LinhaRetorno l;
    l.dataGeracao = dataGeracao;
    l.idFinanceiro = idFinanceiroDaLinha(p.texto(38, 25));
    l.nossoNumero = p.texto(63, 11);
    l.complemento = p.texto(81, 2);
    l.comando = p.texto(109, 2);
    l.dataLiquidacao = p.texto(111, 6);
    l.numeroDocumento = p.texto(117, 10);
    l.dataVencto = p.texto(147, 6);
    l.valorOriginal = p.valor(153, 11, QStringLiteral("valor do título"));
    l.abatimento = p.valor(228, 11, QStringLiteral("abatimento"));
    l.desconto = p.valor(241, 11, QStringLiteral("desconto"));
    l.valorRecebido = p.valor(254, 11, QStringLiteral("valor recebido"));
    l.valorJuros = p.valor(267, 11, QStringLiteral("juros"));
    rbLeCredito(p, l);
    l.liquidacao = p.data(111, QStringLiteral("data da ocorrência"));
    l.geracao = l.liquidacao;
    l.falha = p.falha();
    return l;
}

// --- type 7 ----------------------------------------------------------------

void retornoBancoBrasil400Tipo7(ExecucaoRetorno& e, const QStringList& linhas)
{
    QString dataGeracao;
    if (const QString m = verificaCabecalhoBancoBrasilTipo7(linhas.value(0), dataGeracao); !m.isEmpty())
        throw CabecalhoRecusado(m.toStdString());
    const auto le = [&](const QString& linha) { return leDetalheBancoBrasil400Tipo7(linha, dataGeracao); };
    percorreRetorno400(e, linhas, le, [&](LinhaRetorno& l, const QString&) {
        std::optional<TituloRetorno> t;
        {
            Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
            if (const auto id = rbLocaliza(tr, e.pedido.idConta, l, {}, false, true))
                t = carregaTituloRetorno(tr, *id);
        }
        if (!t) {
            e.registra(l, {}, QStringLiteral("ERRO"), rbNaoEncontrado());
            return;
        }
        // The summary reads the title found, whatever key found it.
        e.ids.back() = QString::number(t->idFinanceiro);
        if (t->baixa) {
            e.registra(l, t->devedor, QStringLiteral("AVISO"), rbJaBaixado(*t->baixa));
            return;
        }
        const auto o = e.ocorrencias.find(codigoOcorrencia(l.comando));
        const bool liquida = o != e.ocorrencias.end() && o->second.categoria == QLatin1String("B");
        if (!l.geracao) {
            e.registra(l, t->devedor, QStringLiteral("ERRO"), QStringLiteral("Data do arquivo de retorno incorreta."));
            return;
        }
        t->dtRetorno = l.geracao;
        t->cdRetorno = l.comando + QLatin1Char('-') + l.complemento;
        if (liquida) {
            t->baixa = e.pedido.dataBaixa ? e.pedido.dataBaixa : l.liquidacao;
            if (!t->baixa) {
                e.registra(l, t->devedor, QStringLiteral("ERRO"), QStringLiteral("Data da baixa incorreta."));
                return;
            }
            if (const QString m = rbCreditoInvalido(l); !m.isEmpty()) {
                e.registra(l, t->devedor, QStringLiteral("ERRO"), m);
                return;
            }
            liquidacaoTipo7(*t, l);
            verificaTarifaBanco(l);
            // On the statement the day the bank credits it, as its movement.
            if (l.credito)
                t->extrato = l.credito;
        }
        QString motivo;
        const bool ok = e.unidadeTitulo(
            [&](Transaction& tr) {
                e.gravaTitulo(tr, *t, liquida);
                if (liquida)
                    e.creditaLiquidacao(tr, t->idFinanceiro, l, l.credito);
            },
            motivo);
        if (!ok)
            e.registra(l, t->devedor, QStringLiteral("ERRO"), QStringLiteral("Título não alterado: ") + motivo);
        else if (liquida)
            e.registra(l, t->devedor, QStringLiteral("BAIXA"), rbObsBaixa(QStringLiteral("Titulo Baixado."), l));
        else
            e.registra(l, t->devedor, QStringLiteral("AVISO"), {});
    }, QLatin1Char('7'));
}

// --- type 1 ----------------------------------------------------------------

void retornoBancoBrasil400Tipo1(ExecucaoRetorno& e, const QStringList& linhas)
{
    QString dataGeracao;
    if (const QString m = verificaCabecalhoBancoBrasilTipo1(linhas.value(0), dataGeracao); !m.isEmpty())
        throw CabecalhoRecusado(m.toStdString());
    const QString filtro =
        QStringLiteral(" and MF.ID_TP_MOV_FINANC in (2, 8) and ") + finance::condicaoFormaPagtoBoleto(QStringLiteral("MF.ID_TP_PAGTO"));
    const QString semRegistro = QStringLiteral("05");
    const auto le = [&](const QString& linha) {
        LinhaRetorno l = leDetalheBancoBrasil400Tipo1(linha, dataGeracao);
        // A settlement without registration is only logged, whatever else
        // the line holds.
        if (l.comando == semRegistro)
            l.falha.clear();
        return l;
    };
    percorreRetorno400(e, linhas, le, [&](LinhaRetorno& l, const QString& linha) {
        if (l.comando == semRegistro) {
            // No title of the account: none for the summary either.
            e.ids.removeLast();
            e.registra(l, {}, QStringLiteral("AVISO"), QStringLiteral("Liquidação sem Registro (05)"));
            return;
        }
        std::optional<TituloRetorno> t;
        {
            Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
            const std::optional<int> id = rbLocaliza(tr, e.pedido.idConta, l, filtro, true, false);
            if (!id) {
                l.idFinanceiro = QStringLiteral("0");
                e.registra(l, {}, QStringLiteral("ERRO"),
                           QStringLiteral("Não foi possível identificar exatamente o documento do financeiro"));
                return;
            }
            l.idFinanceiro = QString::number(*id);
            t = carregaTituloRetorno(tr, *id);
            if (!t) {
                // A title without its debtor: the one title of the document's
                // first six characters and the due date, if there is one.
                const std::optional<QDate> vencto = LeitorPosicoes(linha).data(147, {});
                if (vencto) {
                    Rows r = platform::db::open(
                        tr,
                        QStringLiteral("select first 2 ID_FINANCEIRO from MOV_FINANCEIRO where ID_CONTA = :conta"
                                       " and NO_DOCUMENTO starting with :doc and substring(NO_DOCUMENTO from 1 for 6) = :doc"
                                       " and DT_VENCTO = :vencto"
                                       " and ID_TP_MOV_FINANC in (2, 8)"),
                        {{QStringLiteral("conta"), e.pedido.idConta},
                         {QStringLiteral("doc"), linha.mid(37, 6).trimmed()},
                         {QStringLiteral("vencto"), *vencto}});
                    const int unico = r.eof() ? 0 : r["ID_FINANCEIRO"].asInteger();
                    if (unico != 0) {
                        r.next();
                        if (r.eof())
                            t = carregaTituloRetorno(tr, unico);
                    }
                }
                if (!t) {
                    e.registra(l, {}, QStringLiteral("ERRO"), QStringLiteral("Título não encontrado: ") + linha.mid(37, 25).trimmed());
                    return;
                }
            }
        }
        e.ids.back() = QString::number(t->idFinanceiro);
        if (t->baixa) {
            e.registra(l, t->devedor, QStringLiteral("AVISO"), rbJaBaixado(*t->baixa));
            return;
        }
        const auto o = e.ocorrencias.find(codigoOcorrencia(l.comando));
        const QString categoria = o == e.ocorrencias.end() ? QString() : o->second.categoria;
        const QString descricao = o == e.ocorrencias.end() ? QString() : o->second.descricao;
        QString tipo;
        if (categoria == QLatin1String("B"))
            tipo = QStringLiteral("BAIXA");
        else if (categoria == QLatin1String("E"))
            tipo = QStringLiteral("ERRO");
        else if (categoria == QLatin1String("A"))
            tipo = QStringLiteral("AVISO");
        else {
            e.registra(l, t->devedor, QStringLiteral("AVISO"), descricao);
            return;
        }
        const bool liquida = categoria == QLatin1String("B");
        if (liquida) {
            t->baixa = e.pedido.dataBaixa ? e.pedido.dataBaixa : l.liquidacao;
            if (!t->baixa) {
                e.registra(l, t->devedor, QStringLiteral("ERRO"), QStringLiteral("Data da baixa incorreta."));
                return;
            }
        }
        if (!l.liquidacao) {
            e.registra(l, t->devedor, QStringLiteral("ERRO"), QStringLiteral("Data do arquivo de retorno incorreta."));
            return;
        }
        t->cdRetorno = l.comando;
        t->dtRetorno = l.liquidacao;
        t->gerarArquivo = categoria == QLatin1String("E") ? QStringLiteral("S") : QStringLiteral("N");
        if (liquida) {
            if (const QString m = rbCreditoInvalido(l); !m.isEmpty()) {
                e.registra(l, t->devedor, QStringLiteral("ERRO"), m);
                return;
            }
            liquidacaoPadrao(*t, l);
            verificaTarifaBanco(l);
        }
        QString motivo;
        const bool ok = e.unidadeTitulo(
            [&](Transaction& tr) {
                e.gravaTitulo(tr, *t, liquida);
                if (liquida)
                    e.creditaLiquidacao(tr, t->idFinanceiro, l, l.credito);
            },
            motivo);
        if (ok)
            e.registra(l, t->devedor, tipo, liquida ? rbObsBaixa(descricao, l) : descricao);
        else
            e.registra(l, t->devedor, QStringLiteral("ERRO"), QStringLiteral("Título não alterado: ") + motivo);
    });
}

}  // namespace banking
