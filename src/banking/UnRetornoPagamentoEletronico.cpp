#include "banking/UnRetornoPagamentoEletronico.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Latin1.h"
#include "platform/core/Messages.h"
#include "platform/core/SharedFile.h"
#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnPastaServidor.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace banking {

namespace {

// A return file is a few thousand lines; anything far larger is no return.
constexpr qint64 rpeLimiteArquivo = 64LL * 1024 * 1024;

QString rpeCampo(const QString& l, int de, int ate) { return l.mid(de - 1, ate - de + 1); }
QString rpeTexto(const Rows& r, const char* campo) { return r[campo].isNull() ? QString() : r[campo].asString().trimmed(); }
QString rpePicX(const QString& s, int n) { return s.trimmed().left(n).leftJustified(n, QLatin1Char(' ')); }
QString rpeBrancos(int n) { return QString(n > 0 ? n : 0, QLatin1Char(' ')); }
QString rpeMoeda(Decimal v) { return platform::formatFloat(v, QStringLiteral("#,###,###,###,##0.00")); }

QStringList rpeLinhas(const QByteArray& dados)
{
    QStringList linhas = QString::fromLatin1(dados).split(QLatin1Char('\n'));
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

bool rpeInteiro(const QString& t, qint64& n)
{
    bool ok = false;
    n = t.trimmed().toLongLong(&ok);
    return ok;
}

// The positions of one payment segment: the payable's key, the bank's
// number and, for the not-found line, the dates, name and amount.
struct PosicoesSegmento {
    int chaveDe, chaveAte, bancoDe, bancoAte;
    int dataPagto, nome, segundaData, valorInteiro;  // 0: not shown
};

const PosicoesSegmento* rpePosicoes(const QString& segmento)
{
    static const PosicoesSegmento a{74, 93, 135, 149, 155, 44, 94, 163};
    static const PosicoesSegmento j{183, 202, 216, 230, 145, 62, 92, 153};
    static const PosicoesSegmento o{175, 194, 216, 230, 137, 66, 96, 145};
    static const PosicoesSegmento n{196, 215, 216, 230, 0, 0, 0, 0};
    if (segmento == QLatin1String("A"))
        return &a;
    if (segmento == QLatin1String("J"))
        return &j;
    if (segmento == QLatin1String("O"))
        return &o;
    if (segmento == QLatin1String("N"))
        return &n;
    return nullptr;
}

QString rpeDataLinha(const QString& ddmmaaaa)
{
    return rpeCampo(ddmmaaaa, 1, 2) + QLatin1Char('/') + rpeCampo(ddmmaaaa, 3, 4) + QLatin1Char('/') + rpeCampo(ddmmaaaa, 5, 8);
}

QString rpeNaoLocalizado(const QString& linha, const PosicoesSegmento& p)
{
    static const QString texto = QStringLiteral("Não foi localizado o documento financeiro");
    if (p.dataPagto == 0)
        return rpeBrancos(85) + texto;
    qint64 inteiro = 0;
    const QString parte = rpeInteiro(rpeCampo(linha, p.valorInteiro, p.valorInteiro + 12), inteiro)
                              ? platform::formatFloat(Decimal(inteiro), QStringLiteral("###,###,##0"))
                              : rpeCampo(linha, p.valorInteiro, p.valorInteiro + 12).trimmed();
    const QString valor = parte + QLatin1Char(',') + rpeCampo(linha, p.valorInteiro + 13, p.valorInteiro + 14);
    return rpeDataLinha(rpeCampo(linha, p.dataPagto, p.dataPagto + 7)) + rpeBrancos(6) +
           rpePicX(rpeCampo(linha, p.nome, p.nome + 29), 30) + rpeBrancos(2) +
           rpeDataLinha(rpeCampo(linha, p.segundaData, p.segundaData + 7)) + rpeBrancos(6) + rpeBrancos(25) +
           valor.rightJustified(10, QLatin1Char(' ')) + rpeBrancos(3) + texto;
}

QString rpeDescricao(const QMap<QString, QString>& ocorrencias, const QString& codigo)
{
    const auto it = ocorrencias.constFind(codigo);
    return it != ocorrencias.constEnd() ? it.value() : QStringLiteral("OCORRÊNCIA %1 NÃO CADASTRADA").arg(codigo);
}

// The account of the file header, found by bank, agency and account as
// numbers among the accounts of the bank.
struct ContaRetornoPagto {
    int idConta = 0;
    int idMotivo = 0;
    int idTpMovConta = 0;
};

ContaRetornoPagto rpeValidaConta(Transaction& tr, const QString& cabecalho)
{
    using platform::ui::Icon;
    using platform::ui::refuse;
    qint64 banco = 0, agencia = 0, conta = 0;
    const bool legivel = rpeInteiro(rpeCampo(cabecalho, 1, 3), banco) && rpeInteiro(rpeCampo(cabecalho, 53, 57), agencia) &&
                         rpeInteiro(rpeCampo(cabecalho, 59, 70), conta);
    const QString descricao = legivel ? QStringLiteral("Banco %1, Agência %2 e Conta Corrente %3").arg(banco).arg(agencia).arg(conta)
                                      : QString();
    if (!legivel)
        refuse(QStringLiteral("Este arquivo não é de retorno de pagamento bancário"), Icon::Warning);
    std::vector<ContaRetornoPagto> achadas;
    QString dvCadastro;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select C.ID_CONTA, C.ID_MOTIVO_CONTA, C.CD_AGENCIA, C.CD_CONTA, C.DV_CONTA,"
                                                    " M.ID_TP_MOV_CONTA from CAD_CONTA C"
                                                    " left join TAB_MOTIVO_CONTA M on M.ID_MOTIVO_CONTA = C.ID_MOTIVO_CONTA"
                                                    " where C.CD_BANCO = :b"),
                                     {{QStringLiteral("b"), QStringLiteral("%1").arg(banco, 3, 10, QLatin1Char('0'))}});
         !r.eof(); r.next()) {
        qint64 a = 0, c = 0;
        if (!rpeInteiro(rpeTexto(r, "CD_AGENCIA"), a) || !rpeInteiro(rpeTexto(r, "CD_CONTA"), c) || a != agencia || c != conta)
            continue;
        ContaRetornoPagto x;
        x.idConta = r["ID_CONTA"].asInteger();
        x.idMotivo = r["ID_MOTIVO_CONTA"].isNull() ? 0 : r["ID_MOTIVO_CONTA"].asInteger();
        x.idTpMovConta = r["ID_TP_MOV_CONTA"].isNull() ? 0 : r["ID_TP_MOV_CONTA"].asInteger();
        dvCadastro = rpeTexto(r, "DV_CONTA");
        achadas.push_back(x);
    }
    if (achadas.empty())
        refuse(QStringLiteral("O ") + descricao + QStringLiteral(" não estão cadastrados no quorvel"), Icon::Warning);
    if (achadas.size() > 1)
        refuse(QStringLiteral("Não permite mais de uma Conta Corrente com o  ") + descricao, Icon::Warning);
    if (achadas.front().idMotivo == 0)
        refuse(QStringLiteral("Faltou informar o Motivo do Débito no Lançamento de Conta Corrente, na aba 6 da Tabela de Contas "
                              "Correntes"),
               Icon::Warning);
    // The check digit of the header must be the account's.
    const QString dvArquivo = rpeCampo(cabecalho, 72, 72).trimmed();
    qint64 d1 = 0, d2 = 0;
    const bool mesmoDv = (rpeInteiro(dvArquivo, d1) && rpeInteiro(dvCadastro, d2)) ? d1 == d2 : dvArquivo == dvCadastro;
    if (!mesmoDv)
        refuse(QStringLiteral("A Conta Debitada não foi encontrada.\n\nDETALHES:\n\nAgencia: ") +
                   rpeCampo(cabecalho, 53, 57).trimmed() + QStringLiteral("   Conta: ") + rpeCampo(cabecalho, 59, 70).trimmed() +
                   QStringLiteral(" - ") + dvArquivo,
               Icon::Information);
    return achadas.front();
}

struct ContextoRetornoPagto {
    ContaRetornoPagto conta;
    QMap<QString, QString> ocorrencias;
    QDate hoje;
    ResultadoRetornoPagto* resultado = nullptr;
};

// One payment segment, in its own transaction.
void rpePagamento(const ContextoRetornoPagto& ctx, const QString& linha, const QString& segmento, const QString& ocorrencia)
{
    QStringList& log = ctx.resultado->log;
    const PosicoesSegmento& pos = *rpePosicoes(segmento);
    const QStringList codigos = codigosOcorrenciaPagto(rpeCampo(linha, 231, 240));
    const QString primeira = rpeDescricao(ctx.ocorrencias, codigos.value(0));
    qint64 id = 0;
    if (!rpeInteiro(rpeCampo(linha, pos.chaveDe, pos.chaveAte), id) || id <= 0) {
        log << rpeNaoLocalizado(linha, pos);
        return;
    }
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    try {
        Rows f = platform::db::open(
            tr,
            QStringLiteral("select F.ID_FINANCEIRO, F.ID_PESSOA, F.DT_BAIXA, F.DT_VENCTO, F.VL_BAIXA, F.NO_DOCUMENTO, F.DS_HISTORICO,"
                           " F.CD_EDI_RETORNO, F.ID_MOV_CONTA, P.NM_PESSOA from MOV_FINANCEIRO F"
                           " left join CAD_PESSOA P on P.ID_PESSOA = F.ID_PESSOA"
                           " where F.ID_FINANCEIRO = :id and F.ID_CONTA = :c and F.ID_TP_PAGTO = -1"),
            {{QStringLiteral("id"), id}, {QStringLiteral("c"), ctx.conta.idConta}});
        if (f.eof()) {
            log << rpeNaoLocalizado(linha, pos);
            return;
        }
        const QDate baixa = f["DT_BAIXA"].isNull() ? QDate() : f["DT_BAIXA"].asDate();
        const QDate vencto = f["DT_VENCTO"].isNull() ? QDate() : f["DT_VENCTO"].asDate();
        const Decimal valor = f["VL_BAIXA"].isNull() ? Decimal() : f["VL_BAIXA"].asDecimal();
        const QString inicio = baixa.toString(QStringLiteral("dd/MM/yyyy")).leftJustified(10) + rpeBrancos(4) +
                               rpePicX(rpeTexto(f, "NM_PESSOA"), 30) + vencto.toString(QStringLiteral("dd/MM/yyyy")).leftJustified(10);
        const QString vlTexto = rpeMoeda(valor);
        if (rpeTexto(f, "CD_EDI_RETORNO") == QLatin1String("00")) {
            log << inicio + rpeBrancos(6) + rpePicX(rpeTexto(f, "NO_DOCUMENTO"), 12) +
                       vlTexto.right(10).rightJustified(10, QLatin1Char(' ')) +
                       QStringLiteral(" Pagamento já processado por outro retorno; nada foi alterado");
            return;
        }
        if (ocorrenciaPagtoAceita(ocorrencia)) {
            platform::db::exec(tr,
                               QStringLiteral("update MOV_FINANCEIRO set DT_EDI_RETORNO = :d, CD_EDI_RETORNO = :o, NO_EDI_LOTE = :l,"
                                              " NO_EDI_ATRIB_BANCO = :b where ID_FINANCEIRO = :id"),
                               {{QStringLiteral("d"), ctx.hoje},
                                {QStringLiteral("o"), ocorrencia},
                                {QStringLiteral("l"), rpeCampo(linha, 4, 7).toInt()},
                                {QStringLiteral("b"), rpeCampo(linha, pos.bancoDe, pos.bancoAte).trimmed()},
                                {QStringLiteral("id"), id}});
            const bool jaLigado = !f["ID_MOV_CONTA"].isNull() && f["ID_MOV_CONTA"].asInteger() > 0;
            QString situacao = primeira;
            if (ocorrencia == QLatin1String("00") && jaLigado) {
                situacao += QStringLiteral(" (já vinculado a um movimento de conta corrente; nenhum débito lançado)");
            } else if (ocorrencia == QLatin1String("00")) {
                const int mov = static_cast<int>(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_CONTA_ID")));
                platform::db::exec(
                    tr,
                    QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, DT_MOVIMENTO,"
                                   " DT_EXTRATO, VL_MOVIMENTO, DS_HISTORICO, ID_FAVORECIDO, ID_MOV_FINANC)"
                                   " values (:m, :c, :motivo, :tipo, :dt, :extrato, :vl, :hist, :fav, :fin)"),
                    {{QStringLiteral("m"), mov},
                     {QStringLiteral("c"), ctx.conta.idConta},
                     {QStringLiteral("motivo"), ctx.conta.idMotivo},
                     {QStringLiteral("tipo"), ctx.conta.idTpMovConta == 0 ? QVariant() : QVariant(ctx.conta.idTpMovConta)},
                     {QStringLiteral("dt"), baixa},
                     {QStringLiteral("extrato"), ctx.hoje},
                     {QStringLiteral("vl"), platform::db::dec(valor)},
                     {QStringLiteral("hist"), f["DS_HISTORICO"].isNull() ? QVariant() : QVariant(f["DS_HISTORICO"].asString())},
                     {QStringLiteral("fav"), f["ID_PESSOA"].isNull() ? QVariant() : QVariant(f["ID_PESSOA"].asInteger())},
                     {QStringLiteral("fin"), id}});
                platform::db::exec(tr, QStringLiteral("update MOV_FINANCEIRO set ID_MOV_CONTA = :m where ID_FINANCEIRO = :id"),
                                   {{QStringLiteral("m"), mov}, {QStringLiteral("id"), id}});
                ++ctx.resultado->debitos;
            }
            tr.commit();
            log << inicio + rpeBrancos(6) + rpePicX(rpeTexto(f, "NO_DOCUMENTO"), 12) +
                       vlTexto.right(10).rightJustified(10, QLatin1Char(' ')) + QLatin1Char(' ') + situacao;
            return;
        }
        platform::db::exec(tr,
                           QStringLiteral("update MOV_FINANCEIRO set CD_EDI_RETORNO = :o, ST_EDI_GERAR_ARQUIVO = 'S'"
                                          " where ID_FINANCEIRO = :id"),
                           {{QStringLiteral("o"), ocorrencia.left(20)}, {QStringLiteral("id"), id}});
        tr.commit();
        log << inicio + rpeBrancos(22 - static_cast<int>(vlTexto.size())) + vlTexto + rpeBrancos(4) + primeira;
        for (int i = 1; i < codigos.size(); ++i)
            log << rpeBrancos(80) + rpeDescricao(ctx.ocorrencias, codigos[i]);
    } catch (const platform::db::DatabaseError& e) {
        if (tr.active())
            tr.rollback();
        log << QStringLiteral("Pagamento %1: não foi gravado (%2)").arg(id).arg(e.message());
    }
}

}  // namespace

QStringList codigosOcorrenciaPagto(const QString& campo)
{
    QStringList codigos;
    for (int i = 0; i + 1 < campo.size(); i += 2) {
        const QString c = campo.mid(i, 2);
        if (c.trimmed().isEmpty())
            break;
        codigos << c.trimmed();
    }
    return codigos;
}

bool ocorrenciaPagtoAceita(const QString& ocorrencia)
{
    return ocorrencia == QLatin1String("00") || ocorrencia == QLatin1String("BD") || ocorrencia == QLatin1String("BE");
}

QMap<QString, QString> ocorrenciasPagto(Transaction& tr)
{
    QMap<QString, QString> m;
    for (Rows r = platform::db::open(tr, QStringLiteral("select CD_EDI_OCORRENCIA, DS_EDI_OCORRENCIA from FIX_EDI_OCORRENCIA"));
         !r.eof(); r.next())
        m.insert(rpeTexto(r, "CD_EDI_OCORRENCIA"), rpeTexto(r, "DS_EDI_OCORRENCIA"));
    return m;
}

ResultadoRetornoPagto processaRetornoPagtoEletronico(const QString& arquivo, const QDate& hoje)
{
    using platform::ui::Icon;
    using platform::ui::refuse;
    static const QString tituloSistema = QStringLiteral("Aviso do sistema");
    if (arquivo.trimmed().isEmpty())
        refuse(QStringLiteral("Informe o arquivo de retorno."), Icon::Information, tituloSistema);
    if (!QFileInfo(arquivo).isFile())
        refuse(QStringLiteral("Arquivo de retorno não existe."), Icon::Information, tituloSistema);
    QByteArray dados;
    QString erro;
    if (!shared::leArquivoSemLink(arquivo, rpeLimiteArquivo, dados, &erro))
        refuse(QStringLiteral("O arquivo de retorno não pôde ser lido: ") + erro, Icon::Error);
    const QStringList linhas = rpeLinhas(dados);
    const QString primeira = linhas.value(0);
    if (primeira.size() != 240 || primeira.at(7) != QLatin1Char('0'))
        refuse(QStringLiteral("Este arquivo não está no padrão CNAB-240"), Icon::Warning);
    if (primeira.at(142) != QLatin1Char('2'))
        refuse(QStringLiteral("Este arquivo não é de retorno de pagamento bancário"), Icon::Warning);

    ContextoRetornoPagto ctx;
    ResultadoRetornoPagto resultado;
    ctx.resultado = &resultado;
    ctx.hoje = hoje;
    {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        ctx.conta = rpeValidaConta(tr, primeira);
        ctx.ocorrencias = ocorrenciasPagto(tr);
    }
    QStringList& log = resultado.log;
    log << QStringLiteral("SISTEMA DE PAGAMENTO ELETRÔNICO     -    BANCO ITAÚ    -    RETORNO")
        << QStringLiteral("ARQUIVO: ") + QFileInfo(arquivo).absoluteFilePath() +
               QStringLiteral("     DATA DO PROCESSAMENTO DO ARQUIVO: ") + hoje.toString(QStringLiteral("dd/MM/yyyy"))
        << QString() << QString()
        << QStringLiteral("PAGTO         BENEFICIARIO                    VENCTO       Nº Documento                   VALOR   "
                          "SITUAÇÃO DO RETORNO");

    // A batch or file record with an occurrence invalidates the whole file.
    for (const QString& l : linhas) {
        const QChar tipo = l.size() >= 8 ? l.at(7) : QChar();
        const QString ocorrencia = rpeCampo(l, 231, 240).trimmed();
        if ((tipo == QLatin1Char('1') || tipo == QLatin1Char('5') || tipo == QLatin1Char('9')) && !ocorrencia.isEmpty()) {
            resultado.invalidado = true;
            log << QStringLiteral("O Lote foi invalidado!") << QStringLiteral("COD OCORRÊNCIA: ") + ocorrencia << QString()
                << QStringLiteral("DESCRIÇÃO: ");
            for (const QString& c : codigosOcorrenciaPagto(rpeCampo(l, 231, 240)))
                log << rpeBrancos(7) + c + QStringLiteral(" - ") + rpeDescricao(ctx.ocorrencias, c);
        }
    }
    if (!resultado.invalidado) {
        for (const QString& l : linhas) {
            if (l.size() < 14 || l.at(7) != QLatin1Char('3'))
                continue;
            const QString ocorrencia = rpeCampo(l, 231, 240).trimmed();
            if (ocorrencia.isEmpty())
                continue;
            QString segmento = rpeCampo(l, 14, 14).trimmed();
            // J-52 (the parties of a boleto payment) shares the letter J.
            if (segmento == QLatin1String("J") && rpeCampo(l, 18, 19) == QLatin1String("52"))
                segmento = QStringLiteral("J52");
            if (rpePosicoes(segmento))
                rpePagamento(ctx, l, segmento, ocorrencia);
            else if (ocorrenciaPagtoAceita(ocorrencia))
                log << QStringLiteral("Segmento: ") + segmento + QStringLiteral(" OK");
            else
                log << QStringLiteral("Segmento: ") + segmento + QStringLiteral(" Inválido com o código: ") + ocorrencia;
        }
    }

    const QFileInfo info(arquivo);
    resultado.caminhoLog = info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".Log"));
    QByteArray conteudo;
    for (const QString& l : log) {
        conteudo += platform::toLatin1(l);
        conteudo += "\r\n";
    }
    if (!platform::writeFileNoFollow(resultado.caminhoLog, conteudo, &erro))
        refuse(QStringLiteral("O retorno foi processado, mas o log não foi gravado: ") + erro, Icon::Error);
    if (platform::ui::messageBox(QStringLiteral("Arquivo processado com sucesso. Deseja abrir o arquivo de log: ") +
                                     resultado.caminhoLog + QLatin1Char('?'),
                                 Icon::Information, platform::ui::Yes | platform::ui::No, tituloSistema) == platform::ui::Yes)
        shared::openDesktopUrl(QUrl::fromLocalFile(resultado.caminhoLog));
    return resultado;
}

}  // namespace banking
