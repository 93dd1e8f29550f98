#include "banking/UnRetornoSicredi.h"

#include "banking/UnRetornoCaixa240.h"
#include "banking/UnRetornoOcorrencia.h"
#include "platform/core/Format.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace banking {

namespace {

QString rtsCampo(const QString& linha, int inicio, int largura) { return linha.mid(inicio - 1, largura); }

QString rtsData(const std::optional<QDate>& d, const QString& formato) { return d ? d->toString(formato) : QString(); }

// --- CNAB 240 ----------------------------------------------------------------

// What the log shows of a pair besides the title.
struct Par240 {
    QString devedor;       // the payer's name of the segment T
    QString vencto;        // the due date as the segment T writes it
    QString motivo;        // movement code, "-" and the motives of the segment T
    std::optional<QDate> vencimento;
};

QStringList rtsCabecalhoLog240(const PedidoRetorno& p)
{
    return {QStringLiteral("Arquivo de retorno"), QString(),
            QStringLiteral("Data: ") + p.hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("      Arquivo: ") + p.arquivo,
            QString(), QString(),
            QStringLiteral("Devedor                                              Valor    Data do vencto    Nº documento          "
                           "Valor Pago     Data Ocorrência    ") +
                CompletaEspacosDireitaTexto(QStringLiteral("Ocorrências"), 70) + CompletaEspacosDireitaTexto(QStringLiteral("Motivo"), 50)};
}

QString rtsLinhaLog240(const LinhaRetorno& l, const Par240& par, const std::optional<TituloRetorno>& t, const QString& mensagem)
{
    const QString formato = QStringLiteral("##,###,###,##0.00");
    const QString valor = platform::formatFloat(t ? t->vlBaixa : l.valorRecebido, formato);
    const QString pago = platform::formatFloat(l.valorRecebido, formato);
    const QString vencto = t ? t->vencto.toString(QStringLiteral("dd/MM/yyyy")) : par.vencto;
    return CompletaEspacosDireitaTexto(par.devedor.left(40), 40) + CompletaEspacosEsquerda(valor, 18) + QString(4, QLatin1Char(' ')) +
           CompletaEspacosDireitaTexto(vencto, 10) + QString(8, QLatin1Char(' ')) + CompletaEspacosDireitaTexto(l.nossoNumero, 21) +
           QLatin1Char(' ') + (pago.size() >= 10 ? pago : CompletaEspacosEsquerda(pago, 10)) + QString(5, QLatin1Char(' ')) +
           CompletaEspacosDireitaTexto(rtsData(l.geracao, QStringLiteral("dd/MM/yyyy")), 10) + QString(9, QLatin1Char(' ')) +
           CompletaEspacosDireitaTexto(mensagem, 70) + CompletaEspacosDireitaTexto(par.motivo, 50);
}

// The title of the pair within the account: by its id, else the one
// receivable whose document begins with the key and that is due that day.
std::optional<TituloRetorno> rtsLocaliza240(int idConta, const LinhaRetorno& l, const std::optional<QDate>& vencto)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    if (l.idFinanceiro != QLatin1String("0") &&
        platform::db::exists(tr, QStringLiteral("select 1 from MOV_FINANCEIRO where ID_FINANCEIRO = :id and ID_CONTA + 0 = :conta"),
                             {{QStringLiteral("id"), l.idFinanceiro.toInt()}, {QStringLiteral("conta"), idConta}}))
        return carregaTituloRetorno(tr, l.idFinanceiro.toInt());
    if (l.numeroDocumento.isEmpty())
        return std::nullopt;
    Rows r = platform::db::open(tr,
                                QStringLiteral("select first 2 ID_FINANCEIRO from MOV_FINANCEIRO where ID_CONTA = :conta"
                                               " and DT_VENCTO = :vencto and ID_TP_MOV_FINANC in (2, 8)"
                                               " and substring(NO_DOCUMENTO from 1 for 6) = :doc"),
                                {{QStringLiteral("conta"), idConta},
                                 {QStringLiteral("vencto"), vencto.value_or(QDate(1900, 1, 1))},
                                 {QStringLiteral("doc"), l.numeroDocumento}});
    if (r.eof())
        return std::nullopt;
    const int id = r["ID_FINANCEIRO"].asInteger();
    r.next();
    if (!r.eof())
        return std::nullopt;
    return carregaTituloRetorno(tr, id);
}

// One pair: the title found, its occurrence stored and a settlement booked
// in the title's unit of work; one log line.
void rtsTrataPar240(ExecucaoRetorno& e, const LinhaRetorno& l, const Par240& par)
{
    std::optional<TituloRetorno> t = rtsLocaliza240(e.pedido.idConta, l, par.vencimento);
    const auto registra = [&](const QString& mensagem) { e.log << rtsLinhaLog240(l, par, t, mensagem); };
    if (!t) {
        registra(QStringLiteral("Título não encontrado: ") + l.nossoNumero);
        return;
    }
    const auto o = e.ocorrencias.find(codigoOcorrencia(l.comando));
    const QString categoria = o == e.ocorrencias.end() ? QString() : o->second.categoria;
    if (categoria != QLatin1String("A") && categoria != QLatin1String("B") && categoria != QLatin1String("E")) {
        registra(QStringLiteral("Código de Retorno não identificado: ") + l.comando);
        return;
    }
    const bool liquida = categoria == QLatin1String("B");
    TituloRetorno novo = *t;
    novo.cdRetorno = l.comando;
    novo.dtRetorno = l.geracao;
    QString mensagem;
    if (liquida) {
        if (novo.baixa) {
            registra(QStringLiteral("Movimento Financeiro já baixado"));
            return;
        }
        if (l.valorRecebido <= Decimal()) {
            registra(QStringLiteral("Documento não baixado - Valor Zerado"));
            return;
        }
        novo.baixa = e.pedido.dataBaixa ? e.pedido.dataBaixa : l.liquidacao;
        if (!novo.baixa) {
            registra(QStringLiteral("Data da baixa incorreta."));
            return;
        }
        if (!novo.dtRetorno) {
            registra(QStringLiteral("Data do arquivo de retorno incorreta."));
            return;
        }
        liquidacaoPadrao(novo, l);
        {
            // The bank's fee and charges (the amount paid less the net
            // credit): the settlement is what the bank credited.
            try {
                verificaTarifaBanco(l);
            } catch (const RecusaTitulo& r) {
                registra(QString::fromStdString(r.what()));
                return;
            }
        }
        novo.gerarArquivo = QStringLiteral("N");
        mensagem = QStringLiteral("Título Baixado");
    } else {
        if (!novo.dtRetorno) {
            registra(categoria == QLatin1String("A") ? QStringLiteral("Data do retorno incorreta.")
                                                      : QStringLiteral("Data do arquivo de retorno incorreta."));
            return;
        }
        const bool erro = categoria == QLatin1String("E");
        // An error offers the title again to the next remittance.
        novo.gerarArquivo = erro ? QStringLiteral("S") : QStringLiteral("N");
        mensagem = erro ? QStringLiteral("Existe algum erro que impediu o recebimento") : QStringLiteral("Aviso sobre o documento");
    }
    QString motivo;
    const bool ok = e.unidadeTitulo(
        [&](Transaction& tr) {
            e.gravaTitulo(tr, novo, liquida);
            if (liquida)
                e.creditaLiquidacao(tr, novo.idFinanceiro, l, l.credito);
        },
        motivo);
    if (ok)
        t = novo;
    registra(ok ? mensagem : QStringLiteral("Título não alterado: ") + motivo);
}

}  // namespace

std::optional<QDate> dataJanelaSicredi(const QString& ddmmyy)
{
    if (ddmmyy.size() != 6 || ddmmyy == QLatin1String("000000"))
        return std::nullopt;
    for (QChar c : ddmmyy)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int aa = ddmmyy.mid(4, 2).toInt();
    const QDate d(aa < 80 ? 2000 + aa : 1900 + aa, ddmmyy.mid(2, 2).toInt(), ddmmyy.mid(0, 2).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QString verificaCabecalhoSicredi240(const QString& linha, const QString& agencia, const QString& conta)
{
    if (linha.size() != 240)
        return QStringLiteral("Este arquivo está fora do padrão esperado");
    if (rtsCampo(linha, 1, 3) != QLatin1String("748") || rtsCampo(linha, 8, 1) != QLatin1String("0"))
        return QStringLiteral("Este arquivo não é do Sicred");
    if (rtsCampo(linha, 143, 1) != QLatin1String("2"))
        return QStringLiteral("Este arquivo não é de retorno de cobrança do Sicred");
    if (rtsCampo(linha, 53, 5) != CompletaZerosEsquerda(agencia, 5) || rtsCampo(linha, 59, 12) != CompletaZerosEsquerda(conta, 12))
        return QStringLiteral("Este arquivo de retorno não é da conta informada");
    return {};
}

QString verificaCabecalhoSicredi400(const QString& linha, const QString& cedente)
{
    if (QString m = verificaCabecalhoCobranca400(linha, QStringLiteral("748"), QStringLiteral("do Sicred")); !m.isEmpty())
        return m;
    if (linha.mid(26, 5).trimmed() != CompletaZerosEsquerda(cedente, 5))
        return QStringLiteral("Este arquivo de retorno não é da conta informada");
    return {};
}

LinhaRetorno leSegmentosSicredi240(const QString& t, const QString& u)
{
    LinhaRetorno l;
    LeitorPosicoes pt(t);
    l.nossoNumero = pt.texto(59, 15);
    const std::optional<QDate> vencto = pt.data8(74, QStringLiteral("vencimento"));
    l.dataVencto = rtsData(vencto, QStringLiteral("ddMMyy"));
    l.idFinanceiro = idFinanceiroDaLinha(pt.texto(106, 25));
    l.numeroDocumento = pt.texto(114, 6);
    l.complemento = pt.texto(214, 10);
    l.valorOriginal = pt.valor(82, 13, QStringLiteral("valor nominal"));
    l.tarifa = pt.valor(199, 13, QStringLiteral("tarifa/custas"));
    LeitorPosicoes pu(u);
    l.comando = pu.texto(16, 2);
    valoresSegmentoU240(pu, l);
    // Settled on the day paid, credited on the bank's credit date.
    datasSegmentoU240(pu, l);
    l.falha = falhaPar240(l, pt, pu);
    return l;
}

void retornoSicredi240(ExecucaoRetorno& e, const QStringList& linhas)
{
    // The header and its agency and account were checked before the run
    // (verificaArquivoRetorno).
    e.ids.clear();
    {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        e.ocorrencias = ocorrenciasBanco(tr, QStringLiteral("748"), 240);
    }
    e.log << rtsCabecalhoLog240(e.pedido);
    const int total = static_cast<int>(linhas.size());
    for (int n = 0; n < total; ++n) {
        if (e.pedido.progresso)
            e.pedido.progresso(n, total);
        if (!segmento240(linhas[n], QLatin1Char('T')))
            continue;
        const QString& t = linhas[n];
        Par240 par;
        par.devedor = rtsCampo(t, 149, 40).trimmed();
        par.motivo = rtsCampo(t, 16, 2).trimmed() + QLatin1Char('-') + rtsCampo(t, 214, 10).trimmed();
        par.vencimento = LeitorPosicoes(t).data8(74, {});
        const QString v = rtsCampo(t, 74, 8);
        par.vencto = v.trimmed().isEmpty() || v == QLatin1String("00000000")
                         ? QStringLiteral("01.01.1900")
                         : v.mid(0, 2) + QLatin1Char('.') + v.mid(2, 2) + QLatin1Char('.') + v.mid(4, 4);
        // Only the segment U right after completes the T.
        if (n + 1 >= total || !segmento240(linhas[n + 1], QLatin1Char('U'))) {
            LinhaRetorno l = leSegmentosSicredi240(t, QString());
            e.log << rtsLinhaLog240(l, par, std::nullopt,
                                   QStringLiteral("Linha %1: segmento T sem o segmento U que o completa.").arg(n + 1));
            continue;
        }
        LinhaRetorno l = leSegmentosSicredi240(t, linhas[n + 1]);
        ++n;
        if (e.pedido.progresso)
            e.pedido.progresso(n, total);
        if (!l.falha.isEmpty()) {
            e.log << rtsLinhaLog240(l, par, std::nullopt,
                                   QStringLiteral("Linhas %1 e %2 não puderam ser lidas: %3.").arg(n).arg(n + 1).arg(l.falha));
            continue;
        }
        rtsTrataPar240(e, l, par);
    }
}

LinhaRetorno leDetalheSicredi400(const QString& linha)
{
    LeitorPosicoes p(linha);
    LinhaRetorno l;
    l.nossoNumero = p.texto(48, 2) + QLatin1Char('/') + p.texto(50, 6) + QLatin1Char('-') + p.texto(56, 1);
    l.comando = p.texto(109, 2);
    l.dataGeracao = p.texto(111, 6);
    l.dataLiquidacao = l.dataGeracao;
    l.numeroDocumento = p.texto(117, 10);
    l.idFinanceiro = idFinanceiroDaLinha(l.numeroDocumento);
    l.dataVencto = p.texto(147, 6);
    l.valorOriginal = p.valor(153, 11, QStringLiteral("valor do título"));
    l.abatimento = p.valor(228, 11, QStringLiteral("abatimento"));
    l.desconto = p.valor(241, 11, QStringLiteral("desconto"));
    l.valorRecebido = p.valor(254, 11, QStringLiteral("valor pago"));
    l.valorJuros = p.valor(267, 11, QStringLiteral("juros"));
    l.complemento = p.texto(319, 10);
    if (p.falha().isEmpty() && !l.dataGeracao.isEmpty() && l.dataGeracao != QLatin1String("000000")) {
        l.geracao = dataJanelaSicredi(l.dataGeracao);
        if (!l.geracao)
            l.falha = QStringLiteral("data da ocorrência \"%1\" não é uma data").arg(l.dataGeracao);
    }
    l.liquidacao = l.geracao;
    if (l.falha.isEmpty() && codigoOcorrencia(l.comando) < 0)
        l.falha = QStringLiteral("código de ocorrência \"%1\" não é um número").arg(l.comando);
    if (l.falha.isEmpty())
        l.falha = p.falha();
    return l;
}

void retornoSicredi400(ExecucaoRetorno& e, const QStringList& linhas)
{
    {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        e.ocorrencias = ocorrenciasBanco(tr, QStringLiteral("748"), 400);
    }
    percorreRetorno400(e, linhas, leDetalheSicredi400, [&](LinhaRetorno& l, const QString&) {
        // The title is the one of the nosso número, the summary's too.
        LinhaRetorno pelaChave = l;
        pelaChave.idFinanceiro = QStringLiteral("0");
        int encontrados = 0;
        std::optional<TituloRetorno> t =
            localizaTitulo400(e.pedido.idConta, pelaChave, l.nossoNumero, ComparaNossoNumero::Igual, encontrados);
        if (!t) {
            e.registra(l, {}, QStringLiteral("ERRO"),
                       encontrados == 0 ? QStringLiteral("Título não encontrado") : QStringLiteral("Diversos títulos encontrados"));
            return;
        }
        e.ids.back() = QString::number(t->idFinanceiro);
        RegrasOcorrencia regras;
        regras.dataBaixa = l.liquidacao;
        regras.gravaDesconhecida = true;
        regras.codigoDesconhecido = l.comando;
        regras.codigoSemComplemento = true;
        trataOcorrencia(e, l, *t, regras);
    });
}

}  // namespace banking
