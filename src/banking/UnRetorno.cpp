#include "banking/UnRetorno.h"
#include "shared/UnDatas.h"
#include "platform/core/SharedFile.h"

#include "banking/UnRetornoBancoBrasil.h"
#include "banking/UnRetornoBmp.h"
#include "banking/UnRetornoBradesco.h"
#include "banking/UnRetornoCaixa240.h"
#include "banking/UnRetornoCaixa400.h"
#include "banking/UnRetornoHSBC.h"
#include "banking/UnRetornoInter.h"
#include "banking/UnRetornoItau.h"
#include "banking/UnRetornoSantander240.h"
#include "banking/UnRetornoSicredi.h"
#include "banking/UnRetornoUnibanco240.h"
#include "banking/UnRetornoUniprime.h"
#include "finance/UnBaixaFinanceiro.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Latin1.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnWeb.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QUrl>
#include <limits>
#include <map>

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace banking {

namespace {

Decimal rtValor(const Rows& r, const char* campo) { return r[campo].isNull() ? Decimal() : r[campo].asDecimal(); }
QString rtTexto(const Rows& r, const char* campo) { return r[campo].isNull() ? QString() : r[campo].asString(); }
std::optional<QDate> rtData(const Rows& r, const char* campo)
{
    if (r[campo].isNull())
        return std::nullopt;
    return r[campo].asDate();
}
QVariant rtDataParam(const std::optional<QDate>& d) { return d ? QVariant(*d) : QVariant(QMetaType(QMetaType::QDate)); }

QString rtDDMMYY(const QString& s) { return s.mid(0, 2) + QLatin1Char('/') + s.mid(2, 2) + QLatin1Char('/') + s.mid(4, 2); }

// The open group of the run under way: each title's unit of work is a
// savepoint in the group's transaction, undone alone when a step fails.
// The group commits, with the file's progress, every `rtTitulosPorGrupo`
// titles or two seconds, before a line reads a title the group wrote (the
// lines read on transactions of their own, which see only what is
// committed), before the summary, and when the run ends or stops.
struct RtGrupo {
    Transaction tr{&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback};
    int idConta = 0;
    QString arquivo;
    QString chave;            // SHA-256 of the file's lines
    QSet<int> titulos;        // written by the open group
    int unidades = 0;         // units in the open group
    int linha = 0;            // the line under way
    int feita = 0;            // the line of the last unit ended
    int gravada = 0;          // the line of the last unit committed
    int total = 0;            // the file's lines
    bool andamento = false;   // a progress row of this file exists
    QElapsedTimer relogio;

    // Commits the open group with the progress; `fim`: the run ended, its
    // row records the whole file as read.
    void grava(bool fim)
    {
        // A transaction that ended underneath (a lost connection) took the
        // group's titles with it: no progress is recorded for them.
        if (unidades > 0 && !tr.active())
            throw platform::db::DatabaseError(QStringLiteral("a transação do grupo de títulos foi desfeita"));
        if (unidades > 0 || fim) {
            platform::db::exec(tr,
                               QStringLiteral("update or insert into MOV_RETORNO_ANDAMENTO (ID_CONTA, CD_ARQUIVO, NM_ARQUIVO,"
                                              " NO_LINHA, DH_GRAVACAO) values (:conta, :chave, :arquivo, :linha,"
                                              " ") + shared::agoraSql() + QStringLiteral(") matching (ID_CONTA, CD_ARQUIVO)"),
                               {{QStringLiteral("conta"), idConta},
                                {QStringLiteral("chave"), chave},
                                {QStringLiteral("arquivo"), arquivo.right(255)},
                                {QStringLiteral("linha"), fim ? total : feita}});
            andamento = true;
        }
        if (tr.active())
            tr.commit();
        gravada = feita;
        titulos.clear();
        unidades = 0;
        relogio.restart();
    }
};

RtGrupo* rtGrupo = nullptr;
int rtTitulosPorGrupo = 500;

// A title the open group wrote is about to be read: the group commits
// first, so the reader sees it as it now is.
void rtAntesDeLer(int idFinanceiro)
{
    if (rtGrupo && rtGrupo->titulos.contains(idFinanceiro))
        rtGrupo->grava(false);
}

void rtEscreve(Transaction& tr, int idFinanceiro)
{
    if (rtGrupo && &tr == &rtGrupo->tr)
        rtGrupo->titulos.insert(idFinanceiro);
}

bool rtDigitos(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

}  // namespace

// --- reading ---------------------------------------------------------------

QStringList linhasArquivoRetorno(const QByteArray& dados)
{
    QStringList linhas;
    qsizetype inicio = 0;
    while (inicio < dados.size()) {
        qsizetype fim = inicio;
        while (fim < dados.size() && dados.at(fim) != '\n' && dados.at(fim) != '\r')
            ++fim;
        linhas << QString::fromLatin1(dados.constData() + inicio, fim - inicio);
        // CR LF, LF and CR alone each end one line.
        if (fim + 1 < dados.size() && dados.at(fim) == '\r' && dados.at(fim + 1) == '\n')
            ++fim;
        inicio = fim + 1;
    }
    return linhas;
}

QString idFinanceiroDaLinha(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || !rtDigitos(t))
        return QStringLiteral("0");
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok || n > std::numeric_limits<int>::max())
        return QStringLiteral("0");
    return t;
}

bool LeitorPosicoes::cabe(int inicio, int largura)
{
    if (inicio - 1 + largura <= linha_.size())
        return true;
    if (falha_.isEmpty())
        falha_ = QStringLiteral("linha com %1 caracteres, lida até a posição %2").arg(linha_.size()).arg(inicio - 1 + largura);
    return false;
}

QString LeitorPosicoes::texto(int inicio, int largura)
{
    if (!cabe(inicio, largura))
        return {};
    return linha_.mid(inicio - 1, largura).trimmed();
}

Decimal LeitorPosicoes::valor(int inicio, int inteiros, const QString& nome)
{
    if (!cabe(inicio, inteiros + 2))
        return {};
    const QString bruto = linha_.mid(inicio - 1, inteiros + 2);
    const QString digitos = bruto.trimmed();
    if (digitos.isEmpty())
        return {};
    if (!rtDigitos(digitos) || digitos.size() != bruto.size()) {
        if (falha_.isEmpty())
            falha_ = QStringLiteral("%1 \"%2\" não é um valor").arg(nome, bruto);
        return {};
    }
    return Decimal::fromScaled(digitos.toLongLong(), -2);
}

std::optional<QDate> LeitorPosicoes::data(int inicio, const QString& nome)
{
    if (!cabe(inicio, 6))
        return std::nullopt;
    const QString t = linha_.mid(inicio - 1, 6);
    if (t.trimmed().isEmpty() || t == QLatin1String("000000"))
        return std::nullopt;
    const QDate d = rtDigitos(t) ? QDate(2000 + t.mid(4, 2).toInt(), t.mid(2, 2).toInt(), t.mid(0, 2).toInt()) : QDate();
    if (!d.isValid()) {
        if (falha_.isEmpty())
            falha_ = QStringLiteral("%1 \"%2\" não é uma data").arg(nome, t);
        return std::nullopt;
    }
    return d;
}

std::optional<QDate> LeitorPosicoes::data8(int inicio, const QString& nome)
{
    if (!cabe(inicio, 8))
        return std::nullopt;
    const QString t = linha_.mid(inicio - 1, 8);
    if (t.trimmed().isEmpty() || t == QLatin1String("00000000"))
        return std::nullopt;
    const QDate d = rtDigitos(t) ? QDate(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.mid(0, 2).toInt()) : QDate();
    if (!d.isValid()) {
        if (falha_.isEmpty())
            falha_ = QStringLiteral("%1 \"%2\" não é uma data").arg(nome, t);
        return std::nullopt;
    }
    return d;
}

TabelaOcorrencias ocorrenciasBanco(Transaction& tr, const QString& banco, int layout)
{
    TabelaOcorrencias t;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select CD_EDI_OCORRENCIA_COBRANCA, DS_EDI_OCORRENCIAS_COBRANCA, CT_CATEGORIA"
                                                    " from FIX_EDI_OCORRENCIAS_COBRANCA where CD_EDI_BANCO = :b and NR_LAYOUT_CNAB = :l"),
                                     {{QStringLiteral("b"), banco}, {QStringLiteral("l"), layout}});
         !r.eof(); r.next())
        t[r["CD_EDI_OCORRENCIA_COBRANCA"].asInteger()] = {rtTexto(r, "DS_EDI_OCORRENCIAS_COBRANCA").trimmed(),
                                                           rtTexto(r, "CT_CATEGORIA").trimmed().left(1)};
    return t;
}

int codigoOcorrencia(const QString& comando)
{
    bool ok = false;
    const int n = comando.trimmed().toInt(&ok);
    return ok && rtDigitos(comando.trimmed()) ? n : -1;
}

// --- log -------------------------------------------------------------------

QStringList cabecalhoLogRetorno(const QString& conta, const QString& arquivo, const QDate& hoje)
{
    const QString b2(2, QLatin1Char(' '));
    return {QStringLiteral("LOG DO ARQUIVO DE RETORNO PARA COBRANÇA BANCÁRIA"),
            QString(),
            QStringLiteral("Conta Corrente: ") + conta,
            QString(),
            QStringLiteral("Arquivo: ") + arquivo,
            QStringLiteral("Data: ") + hoje.toString(QStringLiteral("dd/MM/yyyy")),
            QString(),
            CompletaEspacosDireita(QStringLiteral("Devedor"), 40) + b2 + CompletaEspacosEsquerda(QStringLiteral("Valor Documento"), 18) +
                b2 + CompletaEspacosDireita(QStringLiteral("Vencimento"), 10) + b2 +
                CompletaEspacosDireita(QStringLiteral("ID Financeiro"), 13) + b2 +
                CompletaEspacosDireita(QStringLiteral("Nosso Número"), 20) + b2 +
                CompletaEspacosEsquerda(QStringLiteral("Valor Pago"), 18) + b2 +
                CompletaEspacosDireita(QStringLiteral("Data Ocorrência"), 15) + b2 +
                CompletaEspacosDireita(QStringLiteral("Cod Retorno"), 11) + b2 + CompletaEspacosDireita(QStringLiteral("Tipo"), 5) +
                b2 + CompletaEspacosDireita(QStringLiteral("Descrição do Retorno"), 80) + b2 +
                CompletaEspacosDireita(QStringLiteral("Observações"), 50)};
}

QString linhaLogRetorno(const LinhaRetorno& l, const QString& devedor, const QString& tipo, const QString& descricao,
                        const QString& observacao)
{
    const QString b2(2, QLatin1Char(' '));
    const QString valor = QStringLiteral("##,###,###,##0.00");
    return CompletaEspacosDireitaTexto(devedor.left(40), 40) + b2 +
           CompletaEspacosEsquerda(platform::formatFloat(l.valorOriginal, valor), 18) + b2 +
           CompletaEspacosDireitaTexto(rtDDMMYY(l.dataVencto), 10) + b2 + CompletaEspacosDireitaTexto(l.numeroDocumento, 13) + b2 +
           CompletaEspacosDireitaTexto(l.nossoNumero, 20) + b2 +
           CompletaEspacosEsquerda(platform::formatFloat(l.valorRecebido, valor), 18) + b2 +
           CompletaEspacosDireitaTexto(rtDDMMYY(l.dataGeracao), 15) + b2 +
           CompletaEspacosDireitaTexto(l.comando + QLatin1Char('-') + l.complemento, 11) + b2 +
           CompletaEspacosDireitaTexto(tipo, 5) + b2 + CompletaEspacosDireitaTexto(descricao, 80) + b2 + observacao;
}

QStringList resumoRetorno(Transaction& tr, int idConta, const QStringList& ids, const TabelaOcorrencias& ocorrencias)
{
    struct Grupo {
        qint64 qtde = 0;
        Decimal documento, baixa;
    };
    // Each title once, in blocks small enough for one statement, read by
    // its key ("+ 0": not through the account's whole history).
    QList<int> chaves;
    QSet<int> vistos;
    for (const QString& id : ids) {
        const int n = id.toInt();
        if (n > 0 && !vistos.contains(n)) {
            vistos.insert(n);
            chaves << n;
        }
    }
    // What the run's open group wrote is read as committed.
    if (rtGrupo)
        rtGrupo->grava(false);
    QMap<QString, Grupo> grupos;
    constexpr int bloco = 500;
    for (qsizetype inicio = 0; inicio < chaves.size(); inicio += bloco) {
        QStringList marcas;
        Params p{{QStringLiteral("conta"), idConta}};
        for (qsizetype i = inicio; i < std::min<qsizetype>(inicio + bloco, chaves.size()); ++i) {
            const QString nome = QStringLiteral("i%1").arg(i - inicio);
            marcas << QLatin1Char(':') + nome;
            p.emplace_back(nome, chaves[i]);
        }
        for (Rows r = platform::db::open(tr,
                                         QStringLiteral("select count(*) as QTDE, sum(coalesce(MF.VL_DOCUMENTO, 0)) as VL_DOCUMENTO,"
                                                        " sum(coalesce(MF.VL_BAIXA, 0)) as VL_BAIXA, MF.CD_EDI_RETORNO"
                                                        " from MOV_FINANCEIRO MF where MF.ID_CONTA + 0 = :conta and MF.ID_FINANCEIRO in (") +
                                             marcas.join(QLatin1Char(',')) + QStringLiteral(") group by MF.CD_EDI_RETORNO"),
                                         p);
             !r.eof(); r.next()) {
            Grupo& g = grupos[rtTexto(r, "CD_EDI_RETORNO").trimmed()];
            g.qtde += r["QTDE"].asInt64();
            g.documento += rtValor(r, "VL_DOCUMENTO");
            g.baixa += rtValor(r, "VL_BAIXA");
        }
    }
    const QString b2(2, QLatin1Char(' '));
    QStringList l{QString(), QStringLiteral("RESUMO DO RETORNO"), QString(),
                  CompletaEspacosEsquerda(QStringLiteral("QTDE"), 5) + b2 +
                      CompletaEspacosEsquerda(QStringLiteral("VALOR DOCUMENTO"), 15) + b2 +
                      CompletaEspacosEsquerda(QStringLiteral("VALOR RECEBIDO"), 15) + b2 +
                      CompletaEspacosDireitaTexto(QStringLiteral("COD RETORNO"), 11) + b2 +
                      CompletaEspacosDireitaTexto(QStringLiteral("TIPO"), 4) + b2 +
                      CompletaEspacosDireitaTexto(QStringLiteral("DESCRIÇÃO DO RETORNO"), 40)};
    const QString formato = QStringLiteral("###,###,##0.00");
    for (auto it = grupos.cbegin(); it != grupos.cend(); ++it) {
        const auto o = ocorrencias.find(codigoOcorrencia(it.key().left(2)));
        const Ocorrencia vazia;
        const Ocorrencia& oc = o == ocorrencias.end() ? vazia : o->second;
        l << CompletaEspacosEsquerda(QString::number(it->qtde), 5) + b2 +
                 CompletaEspacosEsquerda(platform::formatFloat(it->documento, formato), 15) + b2 +
                 CompletaEspacosEsquerda(platform::formatFloat(it->baixa, formato), 15) + b2 +
                 CompletaEspacosDireitaTexto(it.key(), 11) + b2 + CompletaEspacosDireitaTexto(oc.categoria, 4) + b2 +
                 CompletaEspacosDireitaTexto(oc.descricao, 40);
    }
    return l;
}

QString nomeLogRetorno(const QString& arquivo)
{
    return arquivo.size() < 3 ? arquivo + QStringLiteral("log") : arquivo.left(arquivo.size() - 3) + QStringLiteral("log");
}

// --- titles ----------------------------------------------------------------

std::optional<TituloRetorno> carregaTituloRetorno(Transaction& tr, int idFinanceiro)
{
    rtAntesDeLer(idFinanceiro);
    Rows r = platform::db::open(tr,
                                QStringLiteral("select MF.*, PE.NM_PESSOA from MOV_FINANCEIRO MF"
                                               " join CAD_PESSOA PE on PE.ID_PESSOA = MF.ID_PESSOA where MF.ID_FINANCEIRO = :id"),
                                {{QStringLiteral("id"), idFinanceiro}});
    if (r.eof())
        return std::nullopt;
    TituloRetorno t;
    t.idFinanceiro = idFinanceiro;
    t.idTpMovFinanc = r["ID_TP_MOV_FINANC"].asInteger();
    t.vencto = r["DT_VENCTO"].asDate();
    t.baixa = rtData(r, "DT_BAIXA");
    t.devedor = rtTexto(r, "NM_PESSOA");
    t.documento = rtValor(r, "VL_DOCUMENTO");
    t.vlBaixa = rtValor(r, "VL_BAIXA");
    t.abatimento = rtValor(r, "VL_ABATIMENTO");
    t.descontoTit = rtValor(r, "VL_DESCONTO");
    t.juros = rtValor(r, "VL_JUROS");
    t.multa = rtValor(r, "VL_MULTA");
    t.monetaria = rtValor(r, "VL_MONETARIA");
    t.outrosAcrescimos = rtValor(r, "VL_OUTROS_ACRESCIMOS");
    t.outrasReducoes = rtValor(r, "VL_OUTRAS_REDUCOES");
    t.irrf = rtValor(r, "VL_IRRF");
    t.pis = rtValor(r, "VL_PIS_RETIDO");
    t.cofins = rtValor(r, "VL_COFINS_RETIDO");
    t.cs = rtValor(r, "VL_CS_RETIDO");
    t.iss = rtValor(r, "VL_ISS_RETIDO");
    t.outros = rtValor(r, "VL_OUTROS");
    t.cdRetorno = rtTexto(r, "CD_EDI_RETORNO");
    t.dtRetorno = rtData(r, "DT_EDI_RETORNO");
    return t;
}

void liquidacaoPadrao(TituloRetorno& t, const LinhaRetorno& l)
{
    t.abatimento += l.abatimento;
    t.descontoTit += l.desconto;
    t.juros += l.valorJuros;
    t.multa += l.valorMulta;
    const Decimal reducoes = (t.abatimento + t.descontoTit + t.outrasReducoes + t.irrf + t.pis + t.cofins + t.cs + t.iss).rounded(2);
    const Decimal acrescimos = (t.juros + t.multa + t.monetaria + t.outrosAcrescimos).rounded(2);
    t.vlBaixa = (t.outros + t.documento - reducoes + acrescimos).rounded(2);
    const Decimal pago = l.valorRecebido.rounded(2);
    if (pago > t.vlBaixa)
        t.outrosAcrescimos += pago - t.vlBaixa;
    else if (pago < t.vlBaixa)
        t.outrasReducoes += t.vlBaixa - pago;
    t.vlBaixa = pago;
}

void liquidacaoTipo7(TituloRetorno& t, const LinhaRetorno& l)
{
    const Decimal anterior = t.vlBaixa;
    t.vlBaixa = l.valorRecebido;
    t.juros += l.valorJuros;
    const Decimal diferenca = (l.valorRecebido - anterior - l.valorJuros).rounded(2);
    if (diferenca > Decimal())
        t.outrosAcrescimos += diferenca;
    else
        t.outrasReducoes -= diferenca;
}

bool semVencimento(const LinhaRetorno& l)
{
    return l.dataVencto.trimmed().isEmpty() || l.dataVencto == QLatin1String("000000");
}

Decimal creditoLiquido(const LinhaRetorno& l)
{
    return l.valorLiquido > Decimal() ? l.valorLiquido : l.valorRecebido - l.tarifa - l.outrasDespesas;
}

Decimal tarifaBanco(const LinhaRetorno& l)
{
    const Decimal tarifa = l.valorRecebido - creditoLiquido(l);
    return tarifa > Decimal() ? tarifa : Decimal();
}

void verificaTarifaBanco(const LinhaRetorno& l)
{
    const Decimal liquido = creditoLiquido(l);
    if (liquido > l.valorRecebido)
        throw RecusaTitulo(QStringLiteral("o crédito líquido %1 não cabe no valor recebido %2")
                               .arg(liquido.toBrazilian(), l.valorRecebido.toBrazilian())
                               .toStdString());
}

void gravaTituloRetorno(Transaction& tr, const TituloRetorno& t, bool liquida)
{
    using platform::db::dec;
    // The return's own marks, written with the settlement or alone.
    std::vector<std::pair<QString, QVariant>> marcas{{QStringLiteral("CD_EDI_RETORNO"), t.cdRetorno},
                                                     {QStringLiteral("DT_EDI_RETORNO"), rtDataParam(t.dtRetorno)}};
    if (!t.gerarArquivo.isEmpty())
        marcas.emplace_back(QStringLiteral("ST_EDI_GERAR_ARQUIVO"), t.gerarArquivo);
    if (t.novoDocCobranca)
        marcas.emplace_back(QStringLiteral("NO_DOC_COBRANCA"), *t.novoDocCobranca);
    rtEscreve(tr, t.idFinanceiro);
    if (liquida) {
        // Only a settlement must find the title still open; it goes through
        // the document's settlement, with everything that follows one.
        finance::BaixaDocumento b;
        b.idFinanceiro = t.idFinanceiro;
        b.data = t.baixa ? *t.baixa : QDate();
        b.colunas = std::move(marcas);
        b.colunas.insert(b.colunas.end(), {{QStringLiteral("VL_BAIXA"), dec(t.vlBaixa)},
                                           {QStringLiteral("VL_ABATIMENTO"), dec(t.abatimento)},
                                           {QStringLiteral("VL_DESCONTO"), dec(t.descontoTit)},
                                           {QStringLiteral("VL_JUROS"), dec(t.juros)},
                                           {QStringLiteral("VL_MULTA"), dec(t.multa)},
                                           {QStringLiteral("VL_OUTROS_ACRESCIMOS"), dec(t.outrosAcrescimos)},
                                           {QStringLiteral("VL_OUTRAS_REDUCOES"), dec(t.outrasReducoes)}});
        if (t.extrato || !t.manterExtrato) {
            b.modoExtrato = finance::BaixaDocumento::Extrato::Informado;
            const std::optional<QDate> extrato = t.extrato ? t.extrato : t.baixa;
            b.extrato = extrato ? *extrato : QDate();
        } else {
            b.modoExtrato = finance::BaixaDocumento::Extrato::Mantido;
        }
        if (!finance::GravaBaixaDocumento(tr, b).baixado)
            throw RecusaTitulo(QStringLiteral("o título foi baixado por outra estação").toStdString());
        return;
    }
    // A notice or an error after a settlement (a fee debited, a protest's
    // costs) is its own record.
    QStringList sets;
    Params p{{QStringLiteral("id"), t.idFinanceiro}};
    for (const auto& [coluna, valor] : marcas) {
        const QString nome = QStringLiteral("m%1").arg(p.size());
        sets << QStringLiteral("%1 = :%2").arg(coluna, nome);
        p.emplace_back(nome, valor);
    }
    if (platform::db::exec(tr, QStringLiteral("update MOV_FINANCEIRO set ") + sets.join(QStringLiteral(", "))
                                   + QStringLiteral(" where ID_FINANCEIRO = :id"),
                           p)
        != 1)
        throw RecusaTitulo(QStringLiteral("o título não existe mais").toStdString());
}

int geraCreditoContaCorrente(Transaction& tr, int idFinanceiro, Decimal valor, const std::optional<QDate>& dataCredito)
{
    Rows r = platform::db::open(
        tr,
        QStringLiteral("select MF.ID_CONTA, MF.DT_BAIXA, CC.ID_MOTIVO_CONTA_COBRANCA, FTC.ID_TP_MOV_CONTA,"
                       " MF.NO_DOC_COBRANCA, MF.ID_PESSOA, PE.NM_PESQUISA, MF.NO_DOCUMENTO"
                       " from MOV_FINANCEIRO MF"
                       " join TAB_MOTIVO_FINANC TMF on TMF.ID_MOTIVO_FINANC = MF.ID_MOTIVO_FINANC"
                       " join FIX_TP_MOV_FINANC FTF on FTF.ID_TP_MOV_FINANC = TMF.ID_TP_MOV_FINANC"
                       " join CAD_CONTA CC on CC.ID_CONTA = MF.ID_CONTA"
                       " join TAB_MOTIVO_CONTA TMC on TMC.ID_MOTIVO_CONTA = CC.ID_MOTIVO_CONTA_COBRANCA"
                       " join FIX_TP_MOV_CONTA FTC on FTC.ID_TP_MOV_CONTA = TMC.ID_TP_MOV_CONTA"
                       " join CAD_PESSOA PE on PE.ID_PESSOA = MF.ID_PESSOA"
                       " where MF.ID_FINANCEIRO = :id"),
        {{QStringLiteral("id"), idFinanceiro}});
    if (r.eof())
        throw RecusaTitulo(QStringLiteral("crédito em conta corrente não gerado: o título não tem motivo financeiro ou devedor,"
                                          " ou a conta não tem motivo para crédito")
                               .toStdString());
    const int id = static_cast<int>(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_CONTA_ID")));
    const QString documento = rtTexto(r, "NO_DOCUMENTO").trimmed().right(10);
    platform::db::exec(
        tr,
        QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA,"
                       " NO_DOCUMENTO, VL_MOVIMENTO, DS_HISTORICO, ID_FAVORECIDO, TX_OBSERVACAO, ID_MOV_FINANC, ST_OFX, ID_OFX)"
                       " values (:id, :conta, :dt, :dt, :motivo, :tipo, :doc, :vl, :hist, :fav, :obs, :fin, null, null)"),
        {{QStringLiteral("id"), id},
         {QStringLiteral("conta"), r["ID_CONTA"].asInteger()},
         {QStringLiteral("dt"), rtDataParam(dataCredito ? dataCredito : rtData(r, "DT_BAIXA"))},
         {QStringLiteral("motivo"), r["ID_MOTIVO_CONTA_COBRANCA"].asInteger()},
         {QStringLiteral("tipo"), r["ID_TP_MOV_CONTA"].asInteger()},
         {QStringLiteral("doc"), documento},
         {QStringLiteral("vl"), platform::db::dec(valor)},
         {QStringLiteral("hist"), rtTexto(r, "NM_PESQUISA").left(50)},
         {QStringLiteral("fav"), r["ID_PESSOA"].asInteger()},
         {QStringLiteral("obs"), QStringLiteral("Nosso Número: ") + rtTexto(r, "NO_DOC_COBRANCA")},
         {QStringLiteral("fin"), idFinanceiro}});
    platform::db::exec(tr, QStringLiteral("update MOV_FINANCEIRO set ID_MOV_CONTA = :m where ID_FINANCEIRO = :id"),
                       {{QStringLiteral("m"), id}, {QStringLiteral("id"), idFinanceiro}});
    return id;
}

int geraDebitoTarifaBanco(Transaction& tr, int idFinanceiro, Decimal valor, const std::optional<QDate>& dataCredito,
                          const QString& observacao)
{
    Rows r = platform::db::open(tr,
                                QStringLiteral("select MF.ID_CONTA, MF.DT_BAIXA, CC.ID_MOTIVO_CONTA_TARIFA, TMC.ID_TP_MOV_CONTA,"
                                               " TMC.DS_HISTORICO, MF.NO_DOC_COBRANCA, MF.NO_DOCUMENTO from MOV_FINANCEIRO MF"
                                               " join CAD_CONTA CC on CC.ID_CONTA = MF.ID_CONTA"
                                               " left join TAB_MOTIVO_CONTA TMC on TMC.ID_MOTIVO_CONTA = CC.ID_MOTIVO_CONTA_TARIFA"
                                               " where MF.ID_FINANCEIRO = :id"),
                                {{QStringLiteral("id"), idFinanceiro}});
    if (r.eof() || r["ID_TP_MOV_CONTA"].isNull())
        throw RecusaTitulo(
            QStringLiteral("tarifa do banco não debitada: a conta não tem motivo para débito da tarifa de cobrança").toStdString());
    if (r["ID_TP_MOV_CONTA"].asInteger() != 1)
        throw RecusaTitulo(
            QStringLiteral("tarifa do banco não debitada: o motivo da tarifa de cobrança da conta não é de débito").toStdString());
    const QString historico = rtTexto(r, "DS_HISTORICO").trimmed();
    const int id = static_cast<int>(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_CONTA_ID")));
    platform::db::exec(
        tr,
        QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA,"
                       " NO_DOCUMENTO, VL_MOVIMENTO, DS_HISTORICO, ID_FAVORECIDO, TX_OBSERVACAO, ID_MOV_FINANC, ST_OFX, ID_OFX)"
                       " values (:id, :conta, :dt, :dt, :motivo, 1, :doc, :vl, :hist, null, :obs, null, null, null)"),
        {{QStringLiteral("id"), id},
         {QStringLiteral("conta"), r["ID_CONTA"].asInteger()},
         {QStringLiteral("dt"), rtDataParam(dataCredito ? dataCredito : rtData(r, "DT_BAIXA"))},
         {QStringLiteral("motivo"), r["ID_MOTIVO_CONTA_TARIFA"].asInteger()},
         {QStringLiteral("doc"), rtTexto(r, "NO_DOCUMENTO").trimmed().right(10)},
         {QStringLiteral("vl"), platform::db::dec(valor)},
         {QStringLiteral("hist"), historico.isEmpty() ? QStringLiteral("TARIFA DE COBRANCA") : historico.left(50)},
         {QStringLiteral("obs"), observacao.isEmpty() ? QStringLiteral("Tarifa de cobrança - Nosso Número: ") + rtTexto(r, "NO_DOC_COBRANCA")
                                                      : observacao}});
    return id;
}

// --- the screen's lists ----------------------------------------------------

std::vector<std::pair<int, QString>> contasComModeloCobranca(Transaction& tr)
{
    std::vector<std::pair<int, QString>> contas;
    for (Rows r = platform::db::open(tr, QStringLiteral("select ID_CONTA, NM_CONTA from CAD_CONTA"
                                                        " where ID_MODELO_COB_BANCO is not null order by NM_CONTA"));
         !r.eof(); r.next())
        contas.emplace_back(r["ID_CONTA"].asInteger(), rtTexto(r, "NM_CONTA"));
    return contas;
}

QString diretorioRetorno(Transaction& tr, int idConta)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select DS_DIRETORIO_RECEB from CAD_CONTA where ID_CONTA = :c"),
                                           {{QStringLiteral("c"), idConta}}, QString())
        .trimmed();
}

// --- the run ---------------------------------------------------------------

void ExecucaoRetorno::registra(const LinhaRetorno& l, const QString& devedor, const QString& tipo, const QString& observacao)
{
    QString descricao;
    if (!banco.isEmpty() || !l.comando.isEmpty()) {
        const auto o = ocorrencias.find(codigoOcorrencia(l.comando));
        if (o != ocorrencias.end())
            descricao = o->second.descricao;
    }
    // Itaú's log describes an error by what went wrong.
    if (banco == QLatin1String("341") && tipo == QLatin1String("ERRO") && !observacao.isEmpty())
        descricao = observacao;
    log << linhaLogRetorno(l, devedor, tipo, descricao, notaTitulo.isEmpty() ? observacao : observacao + QLatin1Char(' ') + notaTitulo);
    notaTitulo.clear();
    // A line whose title's unit of work wrote nothing is left out, by its reason.
    if (!unidadeGravada) {
        QString motivo = observacao.section(QLatin1Char(':'), 0, 0).trimmed();
        if (motivo.startsWith(QLatin1String("Linha")))
            motivo = QStringLiteral("Linha que não pôde ser lida");
        ++deixadas[motivo.isEmpty() ? tipo : motivo];
    }
    unidadeGravada = false;
}

bool ExecucaoRetorno::unidadeTitulo(const std::function<void(Transaction&)>& passo, QString& motivo)
{
    notaTitulo.clear();
    tarifaDaUnidade = Decimal();
    debitosDaUnidade = 0;
    // What the unit did counts only when it is kept.
    const auto conta = [this](bool ok) {
        unidadeGravada = ok;
        if (ok) {
            ++gravados;
            tarifasDebitadas += tarifaDaUnidade;
            debitosTarifa += debitosDaUnidade;
        } else {
            notaTitulo.clear();
        }
        tarifaDaUnidade = Decimal();
        debitosDaUnidade = 0;
        return ok;
    };
    if (rtGrupo) {
        RtGrupo& g = *rtGrupo;
        bool ok = false;
        {
            platform::db::Savepoint unidade(g.tr);
            try {
                passo(g.tr);
                unidade.release();
                ok = true;
            } catch (const RecusaTitulo& e) {
                motivo = QString::fromStdString(e.what());
            } catch (const platform::db::DatabaseError& e) {
                motivo = e.message();
            }
            // Not released: undone here, leaving the title as it was.
        }
        g.feita = g.linha;
        ++g.unidades;
        if (g.unidades >= rtTitulosPorGrupo || g.relogio.elapsed() >= 2000)
            g.grava(false);
        return conta(ok);
    }
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    try {
        passo(tr);
        tr.commit();
        return conta(true);
    } catch (const RecusaTitulo& e) {
        motivo = QString::fromStdString(e.what());
    } catch (const platform::db::DatabaseError& e) {
        motivo = e.message();
    }
    if (tr.active())
        tr.rollback();
    return conta(false);
}

void ExecucaoRetorno::gravaTitulo(Transaction& tr, TituloRetorno& t, bool liquida)
{
    if (liquida && pedido.dataBaixa)
        t.extrato = pedido.dataBaixa;
    gravaTituloRetorno(tr, t, liquida);
}

void ExecucaoRetorno::depoisDaLiquidacao(Transaction& tr, int idFinanceiro, Decimal recebido,
                                         const std::optional<QDate>& dataCredito)
{
    // The grouped titles followed the settlement (gravaTituloRetorno).
    // With the settlement date chosen, the credit is on that day too (the
    // title's settlement date, as just written). Nothing paid, nothing to credit.
    if (pedido.gerarCredito && !recebido.isZero())
        geraCreditoContaCorrente(tr, idFinanceiro, recebido, pedido.dataBaixa ? std::nullopt : dataCredito);
}

namespace {

// Whether the title's account has a debit motive for the bank's fees.
bool rtContaDebitaTarifa(Transaction& tr, int idFinanceiro)
{
    return platform::db::exists(tr,
                                QStringLiteral("select 1 from MOV_FINANCEIRO MF join CAD_CONTA CC on CC.ID_CONTA = MF.ID_CONTA"
                                               " join TAB_MOTIVO_CONTA TMC on TMC.ID_MOTIVO_CONTA = CC.ID_MOTIVO_CONTA_TARIFA"
                                               " where MF.ID_FINANCEIRO = :id and TMC.ID_TP_MOV_CONTA = 1"),
                                {{QStringLiteral("id"), idFinanceiro}});
}

}  // namespace

void ExecucaoRetorno::creditaLiquidacao(Transaction& tr, int idFinanceiro, const LinhaRetorno& l,
                                        const std::optional<QDate>& dataCredito)
{
    const Decimal tarifa = tarifaBanco(l);
    const Decimal liquido = creditoLiquido(l);
    // An account without a fee motive is credited with what the bank
    // credited, so it still matches the bank; a fee above the amount paid
    // needs the motive (geraDebitoTarifaBanco refuses the title).
    if (pedido.gerarCredito && tarifa > Decimal() && liquido >= Decimal() && !rtContaDebitaTarifa(tr, idFinanceiro)) {
        depoisDaLiquidacao(tr, idFinanceiro, liquido, dataCredito);
        notaTitulo = QStringLiteral("Tarifa de %1 creditada líquida: a conta não tem Motivo para Débito da Tarifa.")
                         .arg(tarifa.toBrazilian());
        return;
    }
    // The payer paid the whole amount: the title's credit is what was paid,
    // the bank's fee the account's own debit beside it.
    depoisDaLiquidacao(tr, idFinanceiro, l.valorRecebido, dataCredito);
    if (pedido.gerarCredito && tarifa > Decimal()) {
        geraDebitoTarifaBanco(tr, idFinanceiro, tarifa, pedido.dataBaixa ? std::nullopt : dataCredito);
        notaTitulo = QStringLiteral("Tarifa de %1 debitada na conta corrente.").arg(tarifa.toBrazilian());
        tarifaDaUnidade += tarifa;
        ++debitosDaUnidade;
    }
}

void ExecucaoRetorno::debitaTarifaAviso(Transaction& tr, const TituloRetorno& t, const LinhaRetorno& l,
                                        const std::optional<QDate>& data)
{
    const Decimal tarifa = l.tarifa + l.outrasDespesas;
    if (!pedido.gerarCredito || tarifa <= Decimal() || !data)
        return;
    const QString nosso =
        platform::db::scalarOr<QString>(tr, QStringLiteral("select NO_DOC_COBRANCA from MOV_FINANCEIRO where ID_FINANCEIRO = :id"),
                                        {{QStringLiteral("id"), t.idFinanceiro}}, QString());
    const QString observacao =
        QStringLiteral("Tarifa de cobrança (ocorrência %1) - Nosso Número: %2").arg(t.cdRetorno.trimmed(), nosso.trimmed());
    // The same notice read again (the file run twice) is booked once.
    if (platform::db::exists(tr,
                             QStringLiteral("select 1 from MOV_CONTA MC join CAD_CONTA CC on CC.ID_CONTA = MC.ID_CONTA"
                                            " join MOV_FINANCEIRO MF on MF.ID_CONTA = CC.ID_CONTA and MF.ID_FINANCEIRO = :fin"
                                            " where MC.ID_CONTA = MF.ID_CONTA and MC.DT_MOVIMENTO = :dt"
                                            " and MC.ID_MOTIVO_CONTA = CC.ID_MOTIVO_CONTA_TARIFA and MC.VL_MOVIMENTO = :vl"
                                            " and MC.ID_MOV_FINANC is null and cast(MC.TX_OBSERVACAO as varchar(300)) = :obs"),
                             {{QStringLiteral("fin"), t.idFinanceiro},
                              {QStringLiteral("dt"), *data},
                              {QStringLiteral("vl"), platform::db::dec(tarifa)},
                              {QStringLiteral("obs"), observacao}}))
        return;
    geraDebitoTarifaBanco(tr, t.idFinanceiro, tarifa, data, observacao);
    notaTitulo = QStringLiteral("Tarifa de %1 debitada na conta corrente.").arg(tarifa.toBrazilian());
    tarifaDaUnidade += tarifa;
    ++debitosDaUnidade;
}

namespace {

// What the header of a return is checked against: the chosen account.
struct ContaArquivoRetorno {
    QString agencia, conta, cedente, convenio;
    // The account followed by its check digit; empty without the digit.
    QString contaComDigito;
};

QString rtContaComDigito(const QString& conta, const QString& dvConta)
{
    return dvConta.trimmed().isEmpty() ? QString() : conta.trimmed() + dvConta.trimmed();
}

ContaArquivoRetorno rtContaArquivo(int idConta)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    Rows r = platform::db::open(tr,
                                QStringLiteral("select CD_AGENCIA, CD_CONTA, CD_CEDENTE, CD_CONVENIO_LIDER, DV_CONTA from CAD_CONTA"
                                               " where ID_CONTA = :c"),
                                {{QStringLiteral("c"), idConta}});
    const auto texto = [&](const char* campo) { return r.eof() || r[campo].isNull() ? QString() : r[campo].asString().trimmed(); };
    return {texto("CD_AGENCIA"), texto("CD_CONTA"), texto("CD_CEDENTE"), texto("CD_CONVENIO_LIDER"),
            rtContaComDigito(texto("CD_CONTA"), texto("DV_CONTA"))};
}

// The digits of a code without its leading zeros.
QString rtNumero(const QString& texto)
{
    QString d = ApenasDigitos(texto);
    while (d.startsWith(QLatin1Char('0')))
        d.remove(0, 1);
    return d;
}

// Where a line names the account: agency, account, the code the bank
// gives the company or the agreement. A field the account holds in either
// of two of its own fields (`outro`) matches either.
struct CampoContaCabecalho {
    int inicio;
    int largura;
    QString ContaArquivoRetorno::*valor;
    const char* nome;
    QString ContaArquivoRetorno::*outro = nullptr;
};

// The message when the field of the line names another account than the
// chosen one; empty when it names it, or when the field is blank or the
// account does not hold it.
QString rtCampoDeOutraConta(const CampoContaCabecalho& campo, const QString& linha, const ContaArquivoRetorno& c)
{
    const QString doArquivo = rtNumero(linha.mid(campo.inicio - 1, campo.largura));
    // The account as the remittance writes it: its last digits that fit.
    const auto daConta = [&](QString ContaArquivoRetorno::*valor) {
        return valor ? rtNumero(ApenasDigitos(c.*valor).right(campo.largura)) : QString();
    };
    const QString principal = daConta(campo.valor);
    const QString outro = daConta(campo.outro);
    // A field the bank leaves blank, or an account without it, says nothing.
    if (doArquivo.isEmpty() || (principal.isEmpty() && outro.isEmpty()) || doArquivo == principal || doArquivo == outro)
        return {};
    return QStringLiteral("Este arquivo de retorno não é da conta escolhida (%1 %2 no arquivo, %3 na conta): nada foi alterado.")
        .arg(QString::fromUtf8(campo.nome), doArquivo, principal.isEmpty() ? outro : principal);
}

QString verificaCabecalhoSantander240(const QString& linha)
{
    if (linha.left(3) != QLatin1String("033"))
        return QStringLiteral("Este não é um arquivo de retorno do Santander.");
    return {};
}

// A return reader: the bank whose occurrence codes its lines carry, the
// parser, the file layout, its own check of the header and, for the
// readers whose own check does not name the account, where the header (and
// each title line, for a header that may leave it blank) names it.
struct LeitorRetorno {
    QString banco;
    void (*parser)(ExecucaoRetorno&, const QStringList&);
    int layout = 400;  // whose occurrence codes the parser reads
    QString (*cabecalho)(const QString&, const ContaArquivoRetorno&) = nullptr;
    std::vector<CampoContaCabecalho> camposConta = {};
    std::vector<CampoContaCabecalho> camposDetalhe = {};
};

// Banco do Brasil: the agreement of the header is the leading one (7 digits
// at 150-156 of the CBR643 header of 7-digit agreements, 6 at 041-046 of
// the 6-digit one), which some accounts share with the collection agreement
// of the title lines. HSBC: the agency at 028-031, the account with its
// check digit at 038-044 (the remittance writes agency, account and digit
// at 034-044). Inter: the account at 027-046, its digits right-aligned, and
// at 028-037 of every title line.
const std::map<int, LeitorRetorno>& rtLeitores()
{
    using C = ContaArquivoRetorno;
    static const std::map<int, LeitorRetorno> leitores{
        {1,
         {QStringLiteral("001"), retornoBancoBrasil400Tipo7, 400,
          [](const QString& h, const C&) {
              QString data;
              return verificaCabecalhoBancoBrasilTipo7(h, data);
          },
          {{27, 4, &C::agencia, "agência"}, {32, 8, &C::conta, "conta"}, {150, 7, &C::convenio, "convênio", &C::cedente}}}},
        {2,
         {QStringLiteral("001"), retornoBancoBrasil400Tipo1, 400,
          [](const QString& h, const C&) {
              QString data;
              return verificaCabecalhoBancoBrasilTipo1(h, data);
          },
          {{27, 4, &C::agencia, "agência"}, {32, 8, &C::conta, "conta"}, {41, 6, &C::convenio, "convênio", &C::cedente}}}},
        {3,
         {QStringLiteral("399"), retornoHSBC400, 400, [](const QString& h, const C&) { return verificaCabecalhoHSBC(h); },
          {{28, 4, &C::agencia, "agência"}, {38, 7, &C::contaComDigito, "conta"}}}},
        {4,
         {QStringLiteral("237"), retornoBradesco400, 400, [](const QString& h, const C&) { return verificaCabecalhoBradesco(h); },
          {{27, 20, &C::cedente, "código da empresa"}}}},
        {5,
         {QStringLiteral("409"), retornoUnibanco240, 240, [](const QString& h, const C&) { return verificaCabecalhoUnibanco(h); },
          {{53, 5, &C::agencia, "agência"}, {59, 12, &C::conta, "conta"}}}},
        {8,
         {QStringLiteral("748"), retornoSicredi240, 240,
          [](const QString& h, const C& c) { return verificaCabecalhoSicredi240(h, c.agencia, c.conta); }}},
        {9,
         {QStringLiteral("341"), retornoItau400, 400,
          [](const QString& h, const C& c) { return verificaCabecalhoItau(h, c.agencia, c.conta); }}},
        {12,
         {QStringLiteral("033"), retornoSantander240, 240, [](const QString& h, const C&) { return verificaCabecalhoSantander240(h); },
          {{33, 4, &C::agencia, "agência"}, {38, 9, &C::conta, "conta"}}}},
        {13,
         {QStringLiteral("104"), retornoCaixa400, 400,
          [](const QString& h, const C& c) { return verificaCabecalhoCaixa400(h, c.cedente); }}},
        {15,
         {QStringLiteral("104"), retornoCaixa240, 240,
          [](const QString& h, const C& c) { return verificaCabecalhoCaixa240(h, c.cedente); }}},
        {16,
         {QStringLiteral("748"), retornoSicredi400, 400,
          [](const QString& h, const C& c) { return verificaCabecalhoSicredi400(h, c.cedente); }}},
        {19,
         {QStringLiteral("274"), retornoBmp400, 400, [](const QString& h, const C& c) { return verificaCabecalhoBmp(h, c.conta); }}},
        {20,
         {QStringLiteral("077"), retornoInter400, 400, [](const QString& h, const C&) { return verificaCabecalhoInter(h); },
          {{27, 20, &C::conta, "conta"}}, {{28, 10, &C::conta, "conta"}}}},
        {21,
         {QStringLiteral("099"), retornoUniprime400, 400, [](const QString& h, const C&) { return verificaCabecalhoUniprime(h); },
          {{27, 20, &C::cedente, "código da empresa"}}}},
    };
    return leitores;
}

// The reader's own check of the header, then the account it names.
QString rtCabecalhoDoLeitor(const LeitorRetorno& leitor, const QString& h, const ContaArquivoRetorno& c)
{
    if (leitor.cabecalho)
        if (const QString m = leitor.cabecalho(h, c); !m.isEmpty())
            return m;
    for (const CampoContaCabecalho& campo : leitor.camposConta)
        if (const QString m = rtCampoDeOutraConta(campo, h, c); !m.isEmpty())
            return m;
    return {};
}

bool rtLinhaEmBranco(const QString& l) { return l.trimmed().isEmpty(); }

}  // namespace

int linhasDeTitulosRetorno(int layout, const QStringList& linhas)
{
    int n = 0;
    for (const QString& l : linhas) {
        if (rtLinhaEmBranco(l))
            continue;
        if (layout == 240 ? l.mid(7, 1) == QLatin1String("3") : (l.left(1) != QLatin1String("0") && l.left(1) != QLatin1String("9")))
            ++n;
    }
    return n;
}

namespace {

QString rtVerificaArquivo(int modelo, const QStringList& linhas, const ContaArquivoRetorno& daConta)
{
    const auto it = rtLeitores().find(modelo);
    if (it == rtLeitores().end())
        return {};
    QStringList cheias;
    for (const QString& l : linhas)
        if (!rtLinhaEmBranco(l))
            cheias << l;
    if (cheias.isEmpty())
        return QStringLiteral("O arquivo de retorno está vazio: nada foi alterado.");
    const int layout = it->second.layout;
    const QString& header = cheias.first();
    if (const QString m = rtCabecalhoDoLeitor(it->second, header, daConta); !m.isEmpty())
        return m;
    // The title lines that name the account name the chosen one.
    for (const CampoContaCabecalho& campo : it->second.camposDetalhe)
        for (const QString& l : cheias)
            if (l.startsWith(QLatin1Char('1')))
                if (const QString m = rtCampoDeOutraConta(campo, l, daConta); !m.isEmpty())
                    return m;
    // Whatever the reader's own check lets pass: record type 0 of a return
    // ("2") in the positions of its layout.
    const bool cnab = layout == 240 ? (header.size() >= 143 && ApenasDigitos(header.left(8)) == header.left(8) &&
                                       header.mid(3, 5) == QLatin1String("00000") && header.mid(142, 1) == QLatin1String("2"))
                                    : header.startsWith(QLatin1String("02"));
    if (!cnab)
        return QStringLiteral("Este arquivo não é um retorno de cobrança CNAB %1: nada foi alterado.").arg(layout);
    const QString& trailer = cheias.last();
    const bool fecha = cheias.size() > 1 && (layout == 240 ? trailer.mid(3, 5) == QLatin1String("99999")
                                                           : trailer.startsWith(QLatin1Char('9')));
    if (!fecha)
        return QStringLiteral("O arquivo de retorno não termina com o registro trailer (pode ter sido cortado): nada foi"
                              " alterado.");
    return {};
}

}  // namespace

QString verificaArquivoRetorno(int modelo, const QStringList& linhas, const QString& agencia, const QString& conta,
                               const QString& cedente, const QString& convenio, const QString& dvConta)
{
    return rtVerificaArquivo(modelo, linhas, {agencia, conta, cedente, convenio, rtContaComDigito(conta, dvConta)});
}

bool modeloComRetorno(int modelo) { return rtLeitores().count(modelo) != 0; }

QString bancoDoModelo(int modelo)
{
    const auto it = rtLeitores().find(modelo);
    return it == rtLeitores().end() ? QString() : it->second.banco;
}

TabelaOcorrencias ocorrenciasModelo(Transaction& tr, int modelo)
{
    const auto it = rtLeitores().find(modelo);
    return it == rtLeitores().end() ? TabelaOcorrencias() : ocorrenciasBanco(tr, it->second.banco, it->second.layout);
}

void defineTitulosPorGrupoRetorno(int titulos) { rtTitulosPorGrupo = std::max(1, titulos); }

void executaRetorno(ExecucaoRetorno& execucao, int modelo, const QStringList& linhas)
{
    const auto it = rtLeitores().find(modelo);
    if (it == rtLeitores().end())
        return;
    {
        const ContaArquivoRetorno conta = rtContaArquivo(execucao.pedido.idConta);
        if (const QString m = rtVerificaArquivo(modelo, linhas, conta); !m.isEmpty())
            throw CabecalhoRecusado(m.toStdString());
    }
    execucao.detalhes = linhasDeTitulosRetorno(it->second.layout, linhas);
    auto& db = shared::mainConnection().IBDezeridi;
    // The same few statements run for every line: each is prepared once.
    platform::db::StatementReuse reuse(db);
    RtGrupo grupo;
    grupo.idConta = execucao.pedido.idConta;
    grupo.arquivo = execucao.pedido.arquivo;
    grupo.chave = QString::fromLatin1(
        QCryptographicHash::hash(platform::toLatin1(linhas.join(QLatin1Char('\n'))), QCryptographicHash::Sha256).toHex());
    grupo.total = static_cast<int>(linhas.size());
    grupo.relogio.start();
    {
        Transaction tr(&db, Transaction::EndAction::Rollback);
        Rows r = platform::db::open(tr,
                                    QStringLiteral("select NO_LINHA, DH_GRAVACAO from MOV_RETORNO_ANDAMENTO"
                                                   " where ID_CONTA = :conta and CD_ARQUIVO = :chave"),
                                    {{QStringLiteral("conta"), grupo.idConta}, {QStringLiteral("chave"), grupo.chave}});
        if (!r.eof() && r["NO_LINHA"].asInteger() >= grupo.total) {
            grupo.andamento = true;
            execucao.jaProcessado = true;
            execucao.log << QStringLiteral("Este arquivo já foi processado por inteiro em %1: os títulos baixados por ele"
                                           " não são baixados de novo.")
                                .arg(r["DH_GRAVACAO"].asDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        } else if (!r.eof()) {
            grupo.andamento = true;
            execucao.log << QStringLiteral("Execução anterior deste arquivo interrompida em %1 após a linha %2:"
                                           " os títulos gravados por ela não são baixados de novo.")
                                .arg(r["DH_GRAVACAO"].asDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")))
                                .arg(r["NO_LINHA"].asInteger());
        }
    }
    // The parser sees the request with the progress noted by the group.
    PedidoRetorno pedido = execucao.pedido;
    pedido.progresso = [&grupo, original = execucao.pedido.progresso](int linha, int total) {
        grupo.linha = linha;
        if (original)
            original(linha, total);
    };
    ExecucaoRetorno e{pedido, execucao.banco, std::move(execucao.ocorrencias), std::move(execucao.log), std::move(execucao.ids),
                      execucao.detalhes, {}, 0, {}, {}, 0, execucao.jaProcessado, false, {}, 0};
    const auto devolve = [&] {
        // The bank's fees the run debited close its log.
        if (e.debitosTarifa > 0)
            e.log << QString()
                  << QStringLiteral("Tarifas do banco debitadas na conta corrente: %1 em %2 lançamento(s).")
                         .arg(e.tarifasDebitadas.toBrazilian())
                         .arg(e.debitosTarifa);
        execucao.ocorrencias = std::move(e.ocorrencias);
        execucao.log = std::move(e.log);
        execucao.ids = std::move(e.ids);
        execucao.gravados = e.gravados;
        execucao.deixadas = std::move(e.deixadas);
        execucao.tarifasDebitadas = e.tarifasDebitadas;
        execucao.debitosTarifa = e.debitosTarifa;
    };
    rtGrupo = &grupo;
    try {
        it->second.parser(e, linhas);
        rtGrupo = nullptr;
        grupo.grava(true);
    } catch (...) {
        rtGrupo = nullptr;
        // The titles of the open group are whole: they are kept, as their
        // lines are in the log.
        try {
            grupo.grava(false);
        } catch (const platform::db::DatabaseError& erro) {
            e.log << QStringLiteral("Os títulos das linhas %1 a %2 não foram gravados: %3")
                         .arg(grupo.gravada + 1)
                         .arg(grupo.feita)
                         .arg(erro.message());
        }
        devolve();
        throw;
    }
    devolve();
}

QString mensagemFimRetorno(const ExecucaoRetorno& execucao)
{
    if (execucao.detalhes == 0)
        return QStringLiteral("O arquivo não tem linhas de títulos: nada foi alterado.");
    int deixadas = 0;
    QStringList motivos;
    for (const auto& [motivo, linhas] : execucao.deixadas) {
        deixadas += linhas;
        motivos << QStringLiteral("%1 linha(s): %2").arg(linhas).arg(motivo);
    }
    QString m;
    if (execucao.jaProcessado)
        m = QStringLiteral("Este arquivo já havia sido processado por inteiro: nenhum título foi baixado de novo.");
    else if (execucao.gravados == 0)
        m = QStringLiteral("Nenhum título foi alterado por este arquivo.");
    else if (deixadas == 0)
        m = QStringLiteral("Arquivo processado com sucesso: %1 ocorrência(s) registrada(s).").arg(execucao.gravados);
    else
        m = QStringLiteral("Arquivo processado: %1 ocorrência(s) registrada(s), mas %2 linha(s) não alteraram título algum.")
                .arg(execucao.gravados)
                .arg(deixadas);
    if (execucao.debitosTarifa > 0)
        m += QStringLiteral("\rTarifas do banco debitadas na conta corrente: %1.").arg(execucao.tarifasDebitadas.toBrazilian());
    if (!motivos.isEmpty() && !execucao.jaProcessado)
        m += QStringLiteral("\rLinhas sem alteração:\r") + motivos.join(QLatin1Char('\r')) +
             QStringLiteral("\rO motivo de cada linha está no log.");
    return m;
}

QString processaRetorno(const PedidoRetorno& pedido)
{
    using platform::ui::Icon;
    using platform::ui::refuse;
    const QString titulo = QStringLiteral("Aviso do Sistema");
    if (pedido.idConta == 0)
        refuse(QStringLiteral("Conta de Cobrança não informada"), Icon::Warning, titulo);
    if (pedido.arquivo.trimmed().isEmpty())
        refuse(QStringLiteral("Selecione um arquivo de retorno."), Icon::Information, titulo);
    const QString caminho = platform::nativePath(pedido.arquivo.trimmed());
    if (!QFileInfo(caminho).isFile())
        refuse(QStringLiteral("Arquivo de retorno %1 não existe.").arg(pedido.arquivo), Icon::Information, titulo);

    int modelo = 0;
    {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        Rows r = platform::db::open(tr,
                                    QStringLiteral("select ID_MODELO_COB_BANCO, ID_MOTIVO_CONTA_COBRANCA from CAD_CONTA"
                                                   " where ID_CONTA = :c"),
                                    {{QStringLiteral("c"), pedido.idConta}});
        modelo = r.eof() || r["ID_MODELO_COB_BANCO"].isNull() ? 0 : r["ID_MODELO_COB_BANCO"].asInteger();
        if (modelo == 0)
            refuse(QStringLiteral("Layout de Remessa e Retorno inválido para este banco."), Icon::Warning, titulo);
        if (pedido.gerarCredito && (r["ID_MOTIVO_CONTA_COBRANCA"].isNull() || r["ID_MOTIVO_CONTA_COBRANCA"].asInteger() == 0))
            refuse(QStringLiteral("Não foi informado o Motivo para Crédito da conta corrente selecionada."), Icon::Warning, titulo);
    }
    if (!modeloComRetorno(modelo))
        refuse(QStringLiteral("Não existe tratamento de retorno para este banco."), Icon::Warning, titulo);

    if (QFileInfo(caminho).size() > kTamanhoMaximoRetorno)
        refuse(QStringLiteral("O arquivo de retorno tem mais de %1 MB e não será lido: não é um retorno de cobrança.")
                   .arg(kTamanhoMaximoRetorno / (1024 * 1024)),
               Icon::Warning, titulo);
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        refuse(QStringLiteral("Arquivo Texto não encontrado."), Icon::Warning, titulo);
    const QStringList linhas = linhasArquivoRetorno(f.readAll());
    f.close();

    // The codes of the model's bank and layout describe the lines.
    ExecucaoRetorno execucao{pedido, bancoDoModelo(modelo), {}, {}, {}, 0, {}, 0, {}, {}, 0, false, false, {}, 0};
    {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        execucao.ocorrencias = ocorrenciasModelo(tr, modelo);
    }
    const QString log = nomeLogRetorno(caminho);
    const auto salvaLog = [&] {
        // A file read again keeps the earlier runs' logs before this one's.
        QByteArray dados;
        if (const QFileInfo anterior(log); anterior.isFile() && !anterior.isSymLink()) {
            QFile f(log);
            if (f.open(QIODevice::ReadOnly))
                dados = f.readAll();
            if (!dados.isEmpty())
                dados += "\r\n";
        }
        for (const QString& l : execucao.log)
            dados += platform::toLatin1(l) + "\r\n";
        return platform::writeFileNoFollow(log, dados);
    };
    try {
        executaRetorno(execucao, modelo, linhas);
    } catch (const CabecalhoRecusado& e) {
        refuse(QString::fromStdString(e.what()), Icon::Warning, titulo);
    } catch (...) {
        // The lines handled so far are committed: their log is kept.
        if (!execucao.log.isEmpty())
            salvaLog();
        throw;
    }
    // Read to its end: the gauge says so before the closing message.
    if (pedido.progresso)
        pedido.progresso(int(linhas.size()), int(linhas.size()));
    if (!salvaLog())
        refuse(QStringLiteral("O log do retorno não pôde ser gravado em %1.").arg(log), Icon::Warning, titulo);
    const QString resultado = mensagemFimRetorno(execucao);
    const bool sucesso = resultado.startsWith(QLatin1String("Arquivo processado com sucesso"));
    if (platform::ui::messageBox(QStringLiteral("%1\rDeseja abrir o arquivo de log:\r%2 ?").arg(resultado, log),
                                 sucesso ? Icon::Information : Icon::Warning, platform::ui::Yes | platform::ui::No,
                                 titulo) == platform::ui::Yes)
        shared::openDesktopUrl(QUrl::fromLocalFile(log));
    return log;
}

}  // namespace banking
