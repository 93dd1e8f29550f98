// A day of work on the Firebird server: ten workstations, each a process of
// its own with the program's own connection (shared::mainConnection: the
// forms' transaction and the general transaction, each ended at its commit
// points and, idle, when the event loop waits between two actions),
// entering sales of three lines on plan 30/60, calculating and printing
// them through the routines the operation form calls, then settling their
// installments, every other sale through "Baixar Contas Pendentes por Lote"
// and the others by reading a Banco do Brasil return that pays them.
// Workstation 0 logs in, reads what the login reads on the general transaction and then
// sits idle in its event loop for the whole run, as a workstation left open
// over lunch.
//
// It prints the documents made, the lock conflicts met by kind, anything
// refused that was no conflict, whether every document is whole at the end
// (header totals = lines, installments = total), and every
// ERP_DIA_AMOSTRA seconds the server's header counters (`gstat -h`: oldest
// active, oldest snapshot, next transaction) with the attachment that holds
// the oldest active transaction (which workstation, which of its
// transactions).
//
// ERP_DIA_MINUTOS sets the length (default 30), ERP_DIA_AMOSTRA the seconds
// between samples (default a twentieth of the run), ERP_DIA_MANTER=1 keeps
// the database file afterwards. Measurements only: ERP_DIA_GERAL=commit has
// the working stations end their general transaction with a hard commit
// after each step (and tells which step had opened it), so that what the
// idle one alone holds back shows; ERP_DIA_SEM_OCIOSA=1 sets workstation 0
// to work as the others.
//
// Needs the server running and the administrator's password in
// ISC_PASSWORD; the database is kept in ERP_TEST_SERVER_DIR (a folder the
// server may write). bench/dia-servidor.sh sets all of it as scripts/test
// does.
#include "BenchDatabase.h"
#include "shared/UnDatas.h"
#include "commercial/CorridaImpressao.h"
#include "commercial/Fixtures.h"

#include "commercial/UnCalculoOperacao.h"
#include "commercial/UnControleNFComercio.h"
#include "commercial/UnImpressaoOperacao.h"
#include "commercial/UnRegrasOperacao.h"
#include "data/UnDmFinanceiro.h"
#include "data/UnDmProdutos.h"
#include "banking/UnRetorno.h"
#include "finance/UnBaixaLote.h"
#include "finance/UnRegrasFinanceiro.h"
#include "platform/core/Messages.h"
#include "platform/core/Pending.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using commercial::FimAcao;
using platform::db::Transaction;

const int kEstacoes = bench::tamanho(10, 5);
constexpr int kOciosa = 0;

platform::db::ConnectOptions opcoesServidor()
{
    platform::db::ConnectOptions opcoes;
    opcoes.password = qEnvironmentVariable("ISC_PASSWORD");
    return opcoes;
}

void escreve(const QStringList& campos)
{
    const QByteArray linha = (QStringLiteral("DIA\t") + campos.join(QLatin1Char('\t'))).toUtf8() + '\n';
    std::fwrite(linha.constData(), 1, size_t(linha.size()), stdout);
    std::fflush(stdout);
}

QString umaLinha(QString texto)
{
    return texto.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
}

// The kind of a lock conflict in the server's words, or empty for anything
// else.
QString tipoConflito(const QString& texto)
{
    const QString t = texto.toLower();
    if (t.contains(QLatin1String("deadlock")) || t.contains(QLatin1String("lock conflict"))
        || t.contains(QLatin1String("update conflicts")) || t.contains(QLatin1String("concurrent"))) {
        if (t.contains(QLatin1String("update conflicts with concurrent update")))
            return QStringLiteral("update conflict with concurrent update");
        if (t.contains(QLatin1String("lock conflict on no wait")))
            return QStringLiteral("lock conflict on no wait transaction");
        if (t.contains(QLatin1String("deadlock")))
            return QStringLiteral("deadlock");
        return QStringLiteral("other conflict");
    }
    return {};
}

// What the print bench's database holds, plus the installments: the sale's
// operation type writes receivables of motive 10 on plan 30/60.
const char* const kFinanceiro[] = {
    "update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO)"
    " values (10, 'RECEBER', 1, 2, 'VENDA')",
    "update or insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (51, 'A PRAZO', -84015)",
    "update or insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, QT_PRAZO2) values (1, '30/60', 2, 30, 60)",
    "update TAB_NAT_OPERACAO set ST_FINANCEIRO = 'S', ID_MOTIVO_FINANC = 10 where ID_NAT_OPERACAO = 6",
    "update TAB_PARAMETRO set ST_AVISO_PENDENCIA_FINANCEIRA = 'S' where ID_PARAMETRO = 1",
    // The collection account whose returns the stations read (Banco do
    // Brasil, 400 positions), crediting the current account.
    "update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (7, 'COBRANCA', 2)",
    "update or insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ID_MOTIVO_CONTA_COBRANCA)"
    " values (1, 'BB', 1, '001', 1, 7)",
};

void preparaBanco(const QString& banco)
{
    corridaImpressao::preparaBanco(banco);
    platform::db::Database db;
    db.setDatabaseName(banco);
    db.setOptions(opcoesServidor());
    db.connect();
    {
        Transaction tr(&db);
        for (const char* sql : kFinanceiro)
            platform::db::exec(tr, QString::fromLatin1(sql));
        tr.commit();
    }
    db.disconnect();
}

struct TelaVazia : commercial::TelaOperacaoComercial {
    TdmProdutos* dm = nullptr;
    bool salvaBarra() override
    {
        auto& nf = dm->IBQ_NF_Comercio;
        if (nf.state() == platform::db::DataSetState::Edit || nf.state() == platform::db::DataSetState::Insert) {
            commercial::SalvaOperacao(*dm);
            return true;
        }
        return false;
    }
};

// A new sale of three lines on plan 30/60, open, entered on the forms'
// transaction as the operation form does.
int novaVenda(int estacao, int n)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const int id = platform::db::scalarOr<int>(tr, QStringLiteral("select gen_id(GEN_MOV_NF_COMERCIO_ID, 1) from rdb$database"), {}, 0);
    platform::db::exec(tr,
                       QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                      " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, SG_ESTADO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL,"
                                      " ID_MODELO_DOC, VL_FRETE, ID_TP_FRETE, CT_CALCULAR_PESO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_CIDADE,"
                                      " ID_TP_PAGTO, ID_PLANO_PAGTO, DS_NOSSO_PEDIDO) values (:id, 1, 6, 2, 1, current_date, current_date,"
                                      " 'RJ', 2, 0, 2, 10, 1, 'N', '1', 0, 2, 51, 1, :pedido)"),
                       {{QStringLiteral("id"), id}, {QStringLiteral("pedido"), QStringLiteral("%1-%2").arg(estacao).arg(n)}});
    for (int linha = 1; linha <= 3; ++linha)
        platform::db::exec(tr,
                           QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM, QT_PRODUTO,"
                                          " VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CD_CFOP, CT_REVENDEDOR) values (:id, 10, 'P', :linha,"
                                          " :qt, 10, 10 * :qt, 0, '6102', 'R')"),
                           {{QStringLiteral("id"), id}, {QStringLiteral("linha"), linha}, {QStringLiteral("qt"), 1 + (n + linha) % 4}});
    tr.commitWork();
    return id;
}

// The event loop waiting `ms` milliseconds for the user, as between two
// actions on a screen.
void esperaAcao(int ms)
{
    QEventLoop espera;
    QTimer::singleShot(ms, &espera, &QEventLoop::quit);
    espera.exec();
}

// The transaction numbers a station's two transactions carry now.
void informaTransacoes(int estacao, const QString& quando)
{
    auto& c = shared::mainConnection();
    // Read only from a transaction already open: the reading must not open one.
    auto numero = [](Transaction& tr) {
        return tr.active() ? platform::db::scalarOr<QString>(tr, QStringLiteral("select current_transaction from rdb$database"), {}, {})
                           : QStringLiteral("(none)");
    };
    const QString forms = numero(c.IBTransaction);
    const QString geral = numero(c.IBT_Gen);
    escreve({QStringLiteral("TRANSACOES"), QString::number(estacao), quando, forms, geral,
             QString::number(QCoreApplication::applicationPid())});
}

// Settles the installments of the printed sale numbered `numero` as the
// batch settlement screen does: the search on the general transaction, the
// run on a transaction of its own.
int baixaParcelas(int numero)
{
    auto& con = shared::mainConnection();
    finance::AcessoGestao acesso;
    acesso.stFinanceiro = acesso.stFaturamento = QStringLiteral("S");
    finance::FiltrosBaixaLote f;
    f.tipoMovimento = 2;
    f.numeroOperacao = QString::number(numero);
    finance::AcoesBaixaLote a;
    a.baixar = true;
    a.dataBaixa = shared::hoje();
    platform::db::MemoryTable mt;
    finance::PreparaTabelaBaixaLote(mt);
    finance::ContadoresMarcacao cont = finance::PesquisaBaixaLote(con.IBT_Gen, f, acesso, mt);
    con.IBT_Gen.commitWork();
    finance::MarcaTodos(mt, cont);
    Transaction tr(&con.IBDezeridi, Transaction::EndAction::Rollback);
    const finance::ResultadoBaixaLote r = finance::ExecutaBaixaLote(tr, a, f, mt);
    tr.commit();
    return int(r.baixados.size());
}

QString registro400(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(400, QLatin1Char(' '));
    for (const auto& [pos, valor] : campos)
        l.replace(pos - 1, valor.size(), valor);
    return l;
}

// Settles the installments of sale `id` by a bank return, as the return
// screen reads it. The installments go to collection first, each with its
// nosso número (what printing their slips would have written); the file,
// written into `pasta`, pays each of them in full.
int retornoParcelas(int id, const QString& pasta, int estacao, int n)
{
    auto& c = shared::mainConnection();
    {
        Transaction tr(&c.IBDezeridi, Transaction::EndAction::Rollback);
        platform::db::exec(tr, QStringLiteral("update MOV_FINANCEIRO set ID_CONTA = 1, ID_SITUACAO_COBRANCA = 1,"
                                              " NO_DOC_COBRANCA = '1234567' || lpad(ID_FINANCEIRO, 10, '0') where ID_NF_COMERCIO = :id"),
                           {{QStringLiteral("id"), id}});
        tr.commit();
    }
    const QString hoje = shared::hoje().toString(QStringLiteral("ddMMyy"));
    QStringList linhas{registro400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("001")}, {95, hoje}})};
    int parcelas = 0;
    {
        Transaction tr(&c.IBDezeridi, Transaction::EndAction::Rollback);
        platform::db::Rows q = platform::db::open(tr,
                                                  QStringLiteral("select ID_FINANCEIRO, VL_DOCUMENTO, DT_VENCTO, NO_DOCUMENTO from MOV_FINANCEIRO"
                                                                 " where ID_NF_COMERCIO = :id order by ID_FINANCEIRO"),
                                                  {{QStringLiteral("id"), id}});
        for (; !q.eof(); q.next(), ++parcelas) {
            const int fin = q[0].asInteger();
            const QString valor = QStringLiteral("%1").arg(qlonglong(std::llround(q[1].asDouble() * 100)), 13, 10, QLatin1Char('0'));
            linhas << registro400({{1, QStringLiteral("7")},
                                   {39, QString::number(fin)},
                                   {64, QStringLiteral("1234567%1").arg(fin, 10, 10, QLatin1Char('0'))},
                                   {87, QStringLiteral("00")},
                                   {109, QStringLiteral("06")},
                                   {111, hoje},
                                   {117, q[3].asString().left(10)},
                                   {147, q[2].asDate().toString(QStringLiteral("ddMMyy"))},
                                   {153, valor},
                                   {254, valor},
                                   {267, QStringLiteral("0000000000000")}});
        }
        tr.commit();
    }
    linhas << registro400({{1, QStringLiteral("9")}});
    const QString arquivo = pasta + QStringLiteral("/RET%1-%2.RET").arg(estacao).arg(n);
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write the return file");
    f.write(linhas.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    f.close();
    banking::PedidoRetorno p;
    p.idConta = 1;
    p.conta = QStringLiteral("BB");
    p.arquivo = arquivo;
    p.gerarCredito = true;
    p.hoje = shared::hoje();
    platform::ui::Script::queueAnswer(platform::ui::No);  // "Deseja abrir o arquivo de log?"
    const QString log = banking::processaRetorno(p);
    QFile::remove(arquivo);
    QFile::remove(log);
    return parcelas;
}

void estacao(const QString& banco, int numero, std::chrono::seconds duracao)
{
    const auto fim = std::chrono::steady_clock::now() + duracao;
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(banco);
    c.IBDezeridi.setOptions(opcoesServidor());
    c.IBDezeridi.connect();
    platform::ui::Script::install();
    shared::setLogUserSource([] { return 7; });
    // What the login reads on the general transaction (the user's row).
    platform::db::scalarOr<QString>(c.IBT_Gen, QStringLiteral("select nm_usuario from sis_usuario where id_usuario = 7"), {}, {});
    c.IBT_Gen.commitWork();
    informaTransacoes(numero, QStringLiteral("login"));
    // As the main window does: idle transactions end whenever the event
    // loop waits for the user.
    shared::endIdleTransactionsBetweenActions();
    // Measuring only: ERP_DIA_GERAL=commit ends the general transaction of
    // the working stations with a hard commit after each sale (the idle one
    // keeps its own), and tells which step started it again.
    const bool ociosa = numero == kOciosa && qEnvironmentVariableIsEmpty("ERP_DIA_SEM_OCIOSA");
    const bool encerraGeral = qEnvironmentVariable("ERP_DIA_GERAL") == QLatin1String("commit") && !ociosa;
    auto geralAberta = [&](const QString& passo) {
        if (encerraGeral && c.IBT_Gen.active()) {
            escreve({QStringLiteral("GERAL"), passo});
            c.IBT_Gen.commit();
        }
        // The step is done: the event loop waits for the next action.
        esperaAcao(1);
    };
    if (encerraGeral)
        c.IBT_Gen.commit();
    if (ociosa) {
        while (std::chrono::steady_clock::now() < fim)
            esperaAcao(500);
        informaTransacoes(numero, QStringLiteral("fim"));
        c.IBDezeridi.disconnect();
        return;
    }
    commercial::InstalaGanchosProdutos();
    commercial::InstalaPassosCalculo();
    platform::PendingSteps pendentes(fixtures::passosNaoConstruidos() + QStringList{QStringLiteral("RateiaCentroCustoParcelas")});
    TdmFinanceiro financeiro;
    dmFinanceiro = &financeiro;
    finance::InstalaRegrasFinanceiro(financeiro);
    TdmProdutos dm;
    commercial::InstalaRegrasOperacao(dm);
    TelaVazia tela;
    tela.dm = &dm;
    commercial::ControleNFComercio controle(dm, tela);
    controle.codusuario = 7;
    const QString pastaRetorno = qEnvironmentVariable("ERP_TEST_SERVER_DIR");
    for (int n = 1; std::chrono::steady_clock::now() < fim; ++n) {
        int id = 0;
        QString etapa = QStringLiteral("entrada");
        try {
            id = novaVenda(numero, n);
            geralAberta(QStringLiteral("entrada"));
            etapa = QStringLiteral("calculo/impressao");
            controle.AplicaFiltroInicial(QStringLiteral("id_nf_comercio,%1").arg(id));
            commercial::ContextoImpressao ctx;
            ctx.acao = commercial::AcaoImprimir::Imprimir;
            ctx.situacaoAnterior = 1;
            ctx.codusuario = 7;
            platform::ui::Script::clearShown();
            const auto r = commercial::ImprimeDocumento(dm, controle, ctx, [&] {
                commercial::ContextoCalculoDocumento calculo;
                calculo.idNfComercio = id;
                calculo.idUsuario = 7;
                calculo.bBotaoGerarParcelas = true;
                return commercial::CalcularDocumento(calculo).fim;
            });
            const QString esperado = QStringLiteral("Documento Nº %1, série 1 registrado como impresso (modelo sem impressão).")
                                         .arg(r.estado.numero);
            for (const auto& m : platform::ui::Script::shown())
                if (m.text != esperado)
                    escreve({QStringLiteral("AVISO"), etapa, QString::number(id), umaLinha(m.text)});
            if (r.acao.fim != FimAcao::Concluida || !r.estado.bImpressaoOk) {
                escreve({QStringLiteral("FALHOU"), etapa, QString::number(id), QStringLiteral("passo ") + r.acao.passo});
                continue;
            }
            escreve({QStringLiteral("IMPRESSO"), QString::number(id), QString::number(r.estado.numero)});
            geralAberta(QStringLiteral("calculo/impressao"));
            if (n % 2 == 0) {
                etapa = QStringLiteral("retorno");
                platform::ui::Script::clearShown();
                const int pagas = retornoParcelas(id, pastaRetorno, numero, n);
                geralAberta(QStringLiteral("retorno"));
                for (const auto& m : platform::ui::Script::shown())
                    if (!m.text.startsWith(QLatin1String("Arquivo processado com sucesso")))
                        escreve({QStringLiteral("AVISO"), etapa, QString::number(id), umaLinha(m.text)});
                escreve({QStringLiteral("RETORNO"), QString::number(id), QString::number(pagas)});
            } else {
                etapa = QStringLiteral("baixa");
                const int baixadas = baixaParcelas(r.estado.numero);
                geralAberta(QStringLiteral("baixa"));
                escreve({QStringLiteral("BAIXADO"), QString::number(id), QString::number(baixadas)});
            }
        } catch (const std::exception& e) {
            const QString texto = umaLinha(QString::fromUtf8(e.what()));
            const QString conflito = tipoConflito(texto);
            if (!conflito.isEmpty())
                escreve({QStringLiteral("CONFLITO"), etapa, QString::number(id), conflito, texto.left(200)});
            else
                escreve({QStringLiteral("FALHOU"), etapa, QString::number(id), texto.left(300)});
            try {
                c.IBTransaction.rollbackRetaining();
            } catch (const std::exception&) {
            }
        }
        if (n % 20 == 0)
            informaTransacoes(numero, QStringLiteral("venda %1").arg(n));
        geralAberta(QStringLiteral("entrada/calculo/impressao interrompidos"));
    }
    informaTransacoes(numero, QStringLiteral("fim"));
    c.IBDezeridi.disconnect();
}

// The header counters of `gstat -h` on the database file.
QMap<QString, qlonglong> contadoresGstat(const QString& arquivo)
{
    QMap<QString, qlonglong> r;
    QProcess p;
    p.start(QStringLiteral("fbstat"), {QStringLiteral("-h"), arquivo});
    if (!p.waitForFinished(60000))
        return r;
    const QString saida = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression linha(QStringLiteral("^\\s*(Oldest transaction|Oldest active|Oldest snapshot|Next transaction)\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    for (auto it = linha.globalMatch(saida); it.hasNext();) {
        const auto m = it.next();
        r.insert(m.captured(1), m.captured(2).toLongLong());
    }
    return r;
}

bool igual(double a, double b) { return std::fabs(a - b) < 0.005; }

// The oldest transactions open on the server and the process that holds
// each ("monitor": this bench's own reading), then the one whose start saw
// the oldest active transaction (it holds the oldest snapshot back).
QString maisAntigas(platform::db::Database& db)
{
    Transaction tr(&db);
    auto descreve = [](platform::db::Rows& q) {
        return QStringLiteral("%1@%2").arg(q[0].asString(), q[2].asInteger() ? QStringLiteral("monitor") : QStringLiteral("pid") + q[1].asString());
    };
    QStringList partes;
    {
        platform::db::Rows q = platform::db::open(
            tr, QStringLiteral("select first 3 t.mon$transaction_id, a.mon$remote_pid, iif(t.mon$attachment_id = current_connection, 1, 0)"
                               " from mon$transactions t join mon$attachments a on a.mon$attachment_id = t.mon$attachment_id"
                               " order by t.mon$transaction_id"));
        for (; !q.eof(); q.next())
            partes << descreve(q);
    }
    {
        platform::db::Rows q = platform::db::open(
            tr, QStringLiteral("select first 1 t.mon$transaction_id, a.mon$remote_pid, iif(t.mon$attachment_id = current_connection, 1, 0),"
                               " t.mon$oldest_active from mon$transactions t join mon$attachments a on a.mon$attachment_id = t.mon$attachment_id"
                               " order by t.mon$oldest_active, t.mon$transaction_id"));
        if (!q.eof())
            partes << QStringLiteral("| snapshot: %1 saw %2").arg(descreve(q), q[3].asString());
    }
    tr.commit();
    return partes.join(QLatin1Char(' '));
}

// Per attachment of the workstations: its oldest open transaction and the
// oldest active transaction any of its transactions saw at its start.
QString porEstacao(platform::db::Database& db)
{
    Transaction tr(&db);
    platform::db::Rows q = platform::db::open(
        tr, QStringLiteral("select a.mon$remote_pid, min(t.mon$transaction_id), min(t.mon$oldest_active), count(*)"
                           " from mon$transactions t join mon$attachments a on a.mon$attachment_id = t.mon$attachment_id"
                           " where t.mon$attachment_id <> current_connection and a.mon$remote_pid is not null"
                           " group by a.mon$remote_pid order by 1"));
    QStringList partes;
    for (; !q.eof(); q.next())
        partes << QStringLiteral("  pid %1: %4 open, oldest %2, its start saw %3").arg(q[0].asString(), q[1].asString(), q[2].asString(), q[3].asString());
    tr.commit();
    return partes.join(QLatin1Char('\n'));
}

struct Verificacao {
    int documentos = 0, parcelas = 0, baixadas = 0;
    QStringList problemas;
};

// Every printed document whole: the header's products total the lines, the
// header's total is the products plus the freight, its installments add up
// to the total and each of them is settled.
Verificacao verifica(platform::db::Database& db)
{
    Verificacao v;
    Transaction tr(&db);
    platform::db::Rows q = platform::db::open(
        tr, QStringLiteral("select nf.id_nf_comercio, nf.vl_produtos, nf.vl_total_nf, nf.vl_financeiro,"
                           " (select coalesce(sum(i.vl_total), 0) from mov_nf_comercio_item i where i.id_nf_comercio = nf.id_nf_comercio),"
                           " (select count(*) from mov_financeiro f where f.id_nf_comercio = nf.id_nf_comercio),"
                           " (select coalesce(sum(f.vl_documento), 0) from mov_financeiro f where f.id_nf_comercio = nf.id_nf_comercio),"
                           " (select count(*) from mov_financeiro f where f.id_nf_comercio = nf.id_nf_comercio and f.dt_baixa is not null)"
                           " from mov_nf_comercio nf where nf.nr_nota_fiscal <> 0 order by nf.id_nf_comercio"));
    for (; !q.eof(); q.next()) {
        ++v.documentos;
        const QString id = q[0].asString();
        const QString produtos = q[1].asString(), total = q[2].asString(), financeiro = q[3].asString(), linhas = q[4].asString();
        const QString parcelas = q[6].asString();
        v.parcelas += q[5].asInteger();
        v.baixadas += q[7].asInteger();
        if (!igual(q[1].asDouble(), q[4].asDouble()))
            v.problemas << QStringLiteral("sale %1: products %2, lines %3").arg(id, produtos, linhas);
        if (!igual(q[2].asDouble(), q[4].asDouble() + 10.0))
            v.problemas << QStringLiteral("sale %1: total %2, lines %3 + freight 10").arg(id, total, linhas);
        if (q[5].asInteger() != 2)
            v.problemas << QStringLiteral("sale %1: %2 installments").arg(id).arg(q[5].asInteger());
        if (!igual(q[6].asDouble(), q[2].asDouble()) && !igual(q[6].asDouble(), q[3].asDouble()))
            v.problemas << QStringLiteral("sale %1: installments %2, total %3, financial %4").arg(id, parcelas, total, financeiro);
    }
    tr.commit();
    return v;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    const QString bancoEstacao = qEnvironmentVariable("ERP_DIA_BANCO");
    if (!bancoEstacao.isEmpty()) {
        estacao(bancoEstacao, qEnvironmentVariableIntValue("ERP_DIA_ESTACAO"), std::chrono::seconds(qEnvironmentVariableIntValue("ERP_DIA_SEGUNDOS")));
        return 0;
    }

    const QString pasta = qEnvironmentVariable("ERP_TEST_SERVER_DIR");
    if (pasta.isEmpty() || qEnvironmentVariableIsEmpty("ISC_PASSWORD")) {
        std::fprintf(stderr, "set ERP_TEST_SERVER_DIR and ISC_PASSWORD (see bench/dia-servidor.sh) and start the server\n");
        return bench::minimo() ? 77 : 2;  // 77: skipped, for CTest
    }
    const double minutos = qEnvironmentVariableIsSet("ERP_DIA_MINUTOS") ? qEnvironmentVariable("ERP_DIA_MINUTOS").toDouble() : 30.0;
    const int segundos = std::max(10, int(minutos * 60));
    const int amostra = qEnvironmentVariableIsSet("ERP_DIA_AMOSTRA") ? std::max(1, qEnvironmentVariableIntValue("ERP_DIA_AMOSTRA"))
                                                                    : std::max(5, segundos / 20);
    const QString arquivo = bench::bancoNoServidor(pasta, QStringLiteral("erp-bench-dia"));
    if (arquivo.isEmpty())
        return 2;
    const QString banco = QStringLiteral("localhost:") + arquivo;
    preparaBanco(banco);

    std::printf("%d workstations (%s) for %d s on %s; general transaction: %s\n", kEstacoes,
                qEnvironmentVariableIsEmpty("ERP_DIA_SEM_OCIOSA") ? "workstation 0 idle" : "all working", segundos, qPrintable(banco), qEnvironmentVariable("ERP_DIA_GERAL") == QLatin1String("commit")
                                       ? "hard commit after each sale (measurement)" : "as the program (ended at commit points and when idle)");
    std::fflush(stdout);
    QElapsedTimer relogio;
    relogio.start();
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int i = 0; i < kEstacoes; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ERP_DIA_BANCO"), banco);
        env.insert(QStringLiteral("ERP_DIA_ESTACAO"), QString::number(i));
        env.insert(QStringLiteral("ERP_DIA_SEGUNDOS"), QString::number(segundos));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {});
        estacoes.push_back(std::move(p));
    }

    // The counters over time, and who holds the oldest active transaction.
    platform::db::Database monitor;
    monitor.setDatabaseName(banco);
    monitor.setOptions(opcoesServidor());
    monitor.connect();
    std::printf("%6s %12s %12s %12s %12s %8s  oldest open (transaction@process)\n", "s", "oldest tr", "oldest act", "oldest snap", "next tr",
                "next-oat");
    QString ultimaPorEstacao;
    auto amostraAgora = [&] {
        if (relogio.elapsed() < qint64(segundos) * 1000 - 2000)
            ultimaPorEstacao = porEstacao(monitor);
        const auto g = contadoresGstat(arquivo);
        const qlonglong oat = g.value(QStringLiteral("Oldest active")), prox = g.value(QStringLiteral("Next transaction"));
        std::printf("%6lld %12lld %12lld %12lld %12lld %8lld  %s\n", static_cast<long long>(relogio.elapsed() / 1000),
                    g.value(QStringLiteral("Oldest transaction")), oat, g.value(QStringLiteral("Oldest snapshot")), prox, prox - oat,
                    qPrintable(maisAntigas(monitor)));
        std::fflush(stdout);
    };
    for (;;) {
        bool todas = true;
        for (auto& p : estacoes)
            if (p->state() != QProcess::NotRunning)
                todas = false;
        if (todas)
            break;
        amostraAgora();
        for (int t = 0; t < amostra * 10; ++t) {
            bool algum = false;
            for (auto& p : estacoes)
                if (p->state() != QProcess::NotRunning) {
                    p->waitForFinished(100);
                    algum = true;
                    break;
                }
            if (!algum)
                break;
        }
    }
    amostraAgora();
    const double duracao = double(relogio.elapsed()) / 1000.0;

    // The stations' reports.
    int impressos = 0, baixados = 0, parcelasBaixadas = 0, retornos = 0, parcelasRetorno = 0;
    QMap<QString, int> conflitos, geral;
    QStringList falhas, avisos, transacoes;
    for (int i = 0; i < kEstacoes; ++i) {
        const QString saida = QString::fromUtf8(estacoes[size_t(i)]->readAllStandardOutput());
        const QString erros = QString::fromUtf8(estacoes[size_t(i)]->readAllStandardError());
        if (estacoes[size_t(i)]->exitCode() != 0 || estacoes[size_t(i)]->exitStatus() != QProcess::NormalExit)
            falhas << QStringLiteral("workstation %1 ended with %2: %3").arg(i).arg(estacoes[size_t(i)]->exitCode()).arg(erros.right(300));
        for (const QString& linha : saida.split(QLatin1Char('\n'))) {
            const QStringList c = linha.split(QLatin1Char('\t'));
            if (c.value(0) != QLatin1String("DIA"))
                continue;
            const QString tipo = c.value(1);
            if (tipo == QLatin1String("IMPRESSO"))
                ++impressos;
            else if (tipo == QLatin1String("BAIXADO")) {
                ++baixados;
                parcelasBaixadas += c.value(3).toInt();
            } else if (tipo == QLatin1String("RETORNO")) {
                ++retornos;
                parcelasRetorno += c.value(3).toInt();
            } else if (tipo == QLatin1String("CONFLITO"))
                ++conflitos[c.value(2) + QStringLiteral(": ") + c.value(4)];
            else if (tipo == QLatin1String("FALHOU"))
                falhas << QStringLiteral("ws%1 %2").arg(i).arg(c.mid(2).join(QLatin1Char(' ')));
            else if (tipo == QLatin1String("AVISO"))
                avisos << QStringLiteral("ws%1 %2").arg(i).arg(c.mid(2).join(QLatin1Char(' ')));
            else if (tipo == QLatin1String("GERAL"))
                ++geral[c.value(2)];
            else if (tipo == QLatin1String("TRANSACOES"))
                transacoes << QStringLiteral("ws%1 pid %2 at %3: forms tr %4, general tr %5")
                                  .arg(c.value(2), c.value(6), c.value(3), c.value(4), c.value(5));
        }
    }
    std::printf("\nsales printed: %d in %.1f s (%.2f/s); settled in batch: %d sales, %d installments; by bank return: %d returns,"
                " %d installments\n",
                impressos, duracao, impressos / duracao, baixados, parcelasBaixadas, retornos, parcelasRetorno);
    std::printf("lock conflicts: %d\n", int(std::accumulate(conflitos.cbegin(), conflitos.cend(), 0)));
    for (auto it = conflitos.cbegin(); it != conflitos.cend(); ++it)
        std::printf("  %5d  %s\n", it.value(), qPrintable(it.key()));
    std::printf("refused or failed without a conflict: %d\n", int(falhas.size()));
    for (const QString& f : falhas.mid(0, 15))
        std::printf("  %s\n", qPrintable(f));
    std::printf("other messages: %d\n", int(avisos.size()));
    for (const QString& a : avisos.mid(0, 10))
        std::printf("  %s\n", qPrintable(a));
    if (!geral.isEmpty()) {
        std::printf("general transaction found open after each step (working stations; hard-committed there):\n");
        for (auto it = geral.cbegin(); it != geral.cend(); ++it)
            std::printf("  %5d  %s\n", it.value(), qPrintable(it.key()));
    }
    std::printf("open transactions of each workstation at the last sample before the end:\n%s\n", qPrintable(ultimaPorEstacao));
    std::printf("transactions of each workstation (login, every 20 sales, end):\n");
    for (const QString& t : transacoes)
        if (t.contains(QLatin1String(" at login")) || t.contains(QLatin1String(" at fim")))
            std::printf("  %s\n", qPrintable(t));

    const Verificacao v = verifica(monitor);
    std::printf("documents checked: %d, installments %d, settled %d; problems: %d\n", v.documentos, v.parcelas, v.baixadas,
                int(v.problemas.size()));
    for (const QString& p : v.problemas.mid(0, 15))
        std::printf("  FAIL: %s\n", qPrintable(p));
    monitor.disconnect();
    const bool ok = v.problemas.isEmpty() && falhas.isEmpty() && v.documentos == impressos;
    std::printf("checks: %s\n", ok ? "all passed" : "FAILED");
    if (qEnvironmentVariableIsEmpty("ERP_DIA_MANTER"))
        QFile::remove(arquivo);
    return ok ? 0 : 1;
}
