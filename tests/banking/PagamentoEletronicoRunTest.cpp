#include "banking/UnGeraPagamentoEletronico.h"
#include "support/Referencias.h"
#include "banking/UnRetornoPagamentoEletronico.h"
#include "finance/UnSaldosContas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnPastaServidor.h"
#include "shared/UnWeb.h"
#include "shell/UnRestricoesUsuario.h"
#include "support/RetornoDoBanco.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// The electronic payment run over a real database: which payables the file
// takes, the marks and numbers, the return's debits and refusals, and the
// cancellation.
namespace {

using platform::ui::Script;

const QDate pgeHoje(2026, 12, 16);
QString pgeU(const char* s) { return QString::fromUtf8(s); }

QStringList pgeLinhas(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray dados = f.readAll();
    QStringList l = QString::fromLatin1(dados).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

void pgeGrava(const QString& caminho, const QStringList& linhas)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString& l : linhas)
        f.write(l.toLatin1() + "\r\n");
}

// Company 1 pays from account 1 (Itaú 0350 12345-6, debit motive 7);
// supplier 2 has a billing address and DOC/TED purposes; account 2 is of
// another bank.
class PagtoEletronico : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        QDir programa(platform::programFolder());
        programa.cdUp();
        programa.mkpath(QStringLiteral("Dados"));
        pastaEdi = platform::joinPath(RetornaPastaDadosServidor(), QStringLiteral("EDI"));
        QDir(pastaEdi).removeRecursively();
        testsupport::execute({
            QStringLiteral("delete from MOV_CONTA"),
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from CAD_CONTA"),
            QStringLiteral("delete from CAD_END_PESSOA"),
            QStringLiteral("delete from CAD_CONTATO_PESSOA"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("delete from TAB_CIDADE"),
            QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA)"
                           " values (7, 'PAGTO ELETRONICO', 1)"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'CAMPINAS', 'SP')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (1, 'EMPRESA', 'Empresa', 'S', 'J', '11222333000181')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF,"
                           " CD_EDI_RECEITA) values (2, 'Fornecedor Alfa', 'Fornecedor Alfa', 'N', 'J', '99888777000166', '0561')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (3, 'Sem Receita', 'Sem Receita', 'N', 'J', '55444333000122')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                           " NM_BAIRRO, ST_FATURA) values (1, 2, '13010000', 1, 'Rua A', '10', 'Centro', 'S')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, CD_CONTA, DV_CONTA,"
                           " ID_MOTIVO_CONTA) values (1, 'ITAU', 1, '341', '0350', '12345', '6', 7)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO) values (2, 'BB', 1, '001')"),
        });
        commit();
        Script::clearShown();
        shared::setDesktopHooks({[](const QUrl&) { return true; }, {}});
    }

    void TearDown() override
    {
        shared::setDesktopHooks({});
        DatabaseSuite::TearDown();
    }

    static void commit() { shared::mainConnection().IBTransaction.commit(); }

    // A payable of supplier `pessoa` paid by electronic payment from account 1.
    static void pagavel(int id, int forma, const QString& extra = {}, const QString& valores = {}, int pessoa = 2)
    {
        testsupport::execute({QStringLiteral(
                                  "insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                  " ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO, DT_VENCTO, DT_BAIXA,"
                                  " VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, DS_HISTORICO, ID_EDI_TP_PAGTO,"
                                  " ID_EDI_FORMA_PAGTO, CD_EDI_BANCO, CD_EDI_AGENCIA, CD_EDI_CONTA, DV_EDI_CONTA%3)"
                                  " values (1, %1, %5, 1, 1, 1, -1, 'S', '2026-12-01', '2026-12-20', '2026-12-18', 150, 150, 1,"
                                  " 'D%1', 'Pagto %1', 20, %2, '341', '123', '4567', '8'%4)")
                                  .arg(id)
                                  .arg(forma)
                                  .arg(extra, valores)
                                  .arg(pessoa)});
    }

    static std::string le(const QString& sql)
    {
        return testsupport::readFromSecondAttachment(databasePath(), sql).toStdString();
    }
    static std::string marca(int id)
    {
        return le(QStringLiteral("select ST_EDI_GERAR_ARQUIVO || '/' || coalesce(NO_EDI_ARQUIVO, 0) || '/' ||"
                                 " coalesce(CD_EDI_RETORNO, '-') from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                      .arg(id));
    }
    static int numeroAtual()
    {
        return QString::fromStdString(le(QStringLiteral("select gen_id(GEN_EDI_ARQUIVO_PAGTO, 0) from RDB$DATABASE"))).toInt();
    }
    static banking::PedidoPagtoEletronico pedido()
    {
        banking::PedidoPagtoEletronico p;
        p.idConta = 1;
        p.dtInicial = QDate(2026, 12, 1);
        p.dtFinal = QDate(2026, 12, 31);
        p.agora = QDateTime(pgeHoje, QTime(10, 30, 0));
        return p;
    }
    static QString ultimaMensagem() { return Script::shown().empty() ? QString() : Script::shown().back().text; }
    static QStringList mensagens()
    {
        QStringList l;
        for (const auto& m : Script::shown())
            l << m.text;
        return l;
    }

    QString pastaEdi;
};

TEST_F(PagtoEletronico, GeracaoAceitaMarcaENumeraSoOsPagamentosQuePassam)
{
    pagavel(1, 1);
    pagavel(2, 41);
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set CD_EDI_BANCO = '237' where ID_FINANCEIRO = 2")});
    pagavel(3, 4);
    pagavel(4, 16);
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set DT_VENCTO = DT_EMISSAO, ID_EDI_TP_PAGTO = 22"
                                         " where ID_FINANCEIRO = 4")});
    pagavel(5, 30, QStringLiteral(", NO_DOC_COBRANCA"), QStringLiteral(", '00190000090123456789012345678901234567890123456'"));
    pagavel(6, 1);
    pagavel(7, 1);
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set ID_CONTA = 2 where ID_FINANCEIRO = 6"),  // another account
                          QStringLiteral("update MOV_FINANCEIRO set DT_BAIXA = '2027-01-05' where ID_FINANCEIRO = 7")});
    commit();
    const int antes = numeroAtual();

    Script::queueAnswer(platform::ui::No);
    const QString arquivo = banking::geraPagtoEletronico(pedido(), {});
    const int n = antes + 1;
    EXPECT_EQ(numeroAtual(), n);
    EXPECT_EQ(QFileInfo(arquivo).fileName(), banking::nomeArquivoPagtoEletronico(n, QStringLiteral(".txt")));
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QDir(pastaEdi).absolutePath());
    EXPECT_TRUE(QFileInfo::exists(platform::joinPath(platform::joinPath(pastaEdi, QStringLiteral("LOG")),
                                                     banking::nomeArquivoPagtoEletronico(n, QStringLiteral(".Log")))));
    EXPECT_FALSE(QFileInfo::exists(arquivo + QStringLiteral(".tmp")));

    // Forms 1 and 41: two batches of layout 040, one segment A each.
    const QStringList r = pgeLinhas(arquivo);
    ASSERT_EQ(r.size(), 8);
    for (const QString& l : r)
        EXPECT_EQ(l.size(), 240);
    EXPECT_EQ(r[1].mid(3, 4).toStdString(), "0001");
    EXPECT_EQ(r[1].mid(11, 5).toStdString(), "01040");
    EXPECT_EQ(r[2].mid(13, 1).toStdString(), "A");
    EXPECT_EQ(r[2].mid(73, 20).trimmed().toStdString(), "1");
    EXPECT_EQ(r[2].mid(23, 20).toStdString(), "00123 000000004567 8");
    EXPECT_EQ(r[4].mid(3, 4).toStdString(), "0002");
    EXPECT_EQ(r[4].mid(11, 5).toStdString(), "41040");
    EXPECT_EQ(r[5].mid(73, 20).trimmed().toStdString(), "2");
    EXPECT_EQ(r[7].mid(17, 12).toStdString(), "000002000008");
    EXPECT_EQ(r[0].mid(143, 14).toStdString(), "16122026103000");

    const std::string numero = std::to_string(n);
    EXPECT_EQ(marca(1), "N/" + numero + "/-");
    EXPECT_EQ(marca(2), "N/" + numero + "/-");
    EXPECT_EQ(marca(3), "S/0/-");
    EXPECT_EQ(marca(4), "S/0/-");
    EXPECT_EQ(marca(5), "S/0/-");
    EXPECT_EQ(marca(6), "S/0/-");
    EXPECT_EQ(marca(7), "S/0/-");
    EXPECT_EQ(le(QStringLiteral("select DT_EDI_REMESSA from MOV_FINANCEIRO where ID_FINANCEIRO = 1")), "16/12/2026");

    const QStringList log = pgeLinhas(platform::joinPath(platform::joinPath(pastaEdi, QStringLiteral("LOG")),
                                                         banking::nomeArquivoPagtoEletronico(n, QStringLiteral(".Log"))));
    const QString texto = log.join(QLatin1Char('\n'));
    EXPECT_EQ(texto.count(QStringLiteral("PAGTO AGENDADO COM SUCESSO")), 2);
    EXPECT_TRUE(texto.contains(pgeU("Forma de pagamento 4 não é aceita no arquivo")));
    EXPECT_TRUE(texto.contains(pgeU("Data de Vencimento deve ser maior que a Data de Emissão/Competência.")));
    EXPECT_TRUE(texto.contains(pgeU("Inconsistência: Pagamento de boleto do itaú, porém código de barras não é do Itaú.")));
    EXPECT_TRUE(log.value(1).startsWith(QStringLiteral("ARQUIVO: EDI")));
    EXPECT_TRUE(ultimaMensagem().startsWith(QStringLiteral("Arquivo ") +
                                            banking::nomeArquivoPagtoEletronico(n, QStringLiteral(".txt gerado com sucesso"))));
    // The log line of a scheduled payment, piece by piece.
    const QString linha = log.value(5);
    EXPECT_EQ(linha.left(44).toStdString(), "18/12/2026    Fornecedor Alfa               ");
    EXPECT_EQ(linha.mid(44, 32).toStdString(), "20/12/2026                150,00");

    // Nothing left to send in the period: told, and no number taken.
    testsupport::execute({QStringLiteral("delete from MOV_FINANCEIRO where ID_FINANCEIRO between 3 and 7")});
    commit();
    EXPECT_THROW(banking::geraPagtoEletronico(pedido(), {}), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), pgeU("Não existem pagamentos eletrônicos para gerar neste período."));
    EXPECT_EQ(numeroAtual(), n);
}

TEST_F(PagtoEletronico, TodosRecusadosNaoGeramArquivoNemNumero)
{
    pagavel(1, 16, {}, {}, 3);  // a DARF of a party without revenue code
    pagavel(2, 31, QStringLiteral(", NO_DOC_COBRANCA"), QStringLiteral(", '34190000090123456789012345678901234567890123456'"));
    commit();
    const int antes = numeroAtual();
    Script::queueAnswer(platform::ui::No);
    const banking::ResultadoPagtoEletronico avaliacao = banking::avaliaPagtoEletronico(pedido(), {});
    EXPECT_EQ(avaliacao.sucesso, 0);
    const QString log = avaliacao.log.join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(pgeU("Código da Receita esta em branco, verificar no Cadastro de Pessoa/Sugestão do Financeiro.")));
    EXPECT_TRUE(log.contains(pgeU("Inconsistência: Pagamento de boleto em outros bancos, porém código de barras não confere")));
    EXPECT_TRUE(log.contains(QStringLiteral("ARQUIVO: EDI00000.TXT")));

    EXPECT_THROW(banking::geraPagtoEletronico(pedido(), {}), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Nenhum Pagamento foi efetuado com sucesso"));
    EXPECT_EQ(numeroAtual(), antes);
    EXPECT_FALSE(QFileInfo::exists(platform::joinPath(pastaEdi, banking::nomeArquivoPagtoEletronico(antes + 1, QStringLiteral(".txt")))));
    EXPECT_EQ(marca(1), "S/0/-");

    // The preparation's checks stop before anything is read.
    auto p = pedido();
    p.idConta = 2;
    EXPECT_THROW(banking::geraPagtoEletronico(p, {}), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), pgeU("O Pagamento Eletrônico esta Liberado apenas\npara Contas Correntes do Banco Itaú."));
    testsupport::execute({QStringLiteral("update CAD_CONTA set ID_MOTIVO_CONTA = null where ID_CONTA = 1")});
    commit();
    int aberta = 0;
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_THROW(banking::geraPagtoEletronico(pedido(), {[&](int c) { aberta = c; }}), platform::SilentAbort);
    EXPECT_EQ(aberta, 1);
}

TEST_F(PagtoEletronico, RetornoDebitaUmaVezERecusaVoltaParaEnviar)
{
    pagavel(1, 1);
    pagavel(2, 1);
    pagavel(3, 30, QStringLiteral(", NO_DOC_COBRANCA"), QStringLiteral(", '34191090080000000000300000000009880000000015000'"));
    commit();
    Script::queueAnswer(platform::ui::No);
    const QString arquivo = banking::geraPagtoEletronico(pedido(), {});
    QStringList r = pgeLinhas(arquivo);
    ASSERT_GE(r.size(), 9);
    // The bank's answer: the header says return, each segment its codes.
    r[0].replace(142, 1, QStringLiteral("2"));
    const auto responde = [](QString& l, const QString& codigos, const QString& numeroBanco) {
        l.replace(230, 10, codigos.leftJustified(10, QLatin1Char(' ')));
        if (l.at(13) == QLatin1Char('A'))
            l.replace(134, 15, numeroBanco.leftJustified(15, QLatin1Char(' ')));
        else
            l.replace(215, 15, numeroBanco.leftJustified(15, QLatin1Char(' ')));
    };
    for (QString& l : r) {
        if (l.at(7) != QLatin1Char('3'))
            continue;
        const QString chave = l.at(13) == QLatin1Char('A') ? l.mid(73, 20).trimmed() : l.mid(182, 20).trimmed();
        if (l.at(13) == QLatin1Char('A') && chave == QLatin1String("1"))
            responde(l, QStringLiteral("00"), QStringLiteral("BCO123"));
        else if (l.at(13) == QLatin1Char('A') && chave == QLatin1String("2"))
            responde(l, QStringLiteral("BDAE"), QString());
        else if (l.at(13) == QLatin1Char('J') && l.mid(17, 2) != QLatin1String("52"))
            responde(l, QStringLiteral("BD"), QStringLiteral("BCO300"));
    }
    const QString retorno = platform::joinPath(testsupport::workFolder(QStringLiteral("retorno_pagto")), QStringLiteral("RET0705.txt"));
    pgeGrava(retorno, r);

    Script::queueAnswer(platform::ui::No);
    const banking::ResultadoRetornoPagto res = banking::processaRetornoPagtoEletronico(retorno, pgeHoje);
    EXPECT_FALSE(res.invalidado);
    EXPECT_EQ(res.debitos, 1);
    EXPECT_EQ(QFileInfo(res.caminhoLog).fileName().toStdString(), "RET0705.Log");
    EXPECT_TRUE(QFileInfo::exists(res.caminhoLog));
    const std::string numero = le(QStringLiteral("select NO_EDI_ARQUIVO from MOV_FINANCEIRO where ID_FINANCEIRO = 1"));
    EXPECT_EQ(marca(1), "N/" + numero + "/00");
    EXPECT_EQ(le(QStringLiteral("select NO_EDI_ATRIB_BANCO || '/' || DT_EDI_RETORNO from MOV_FINANCEIRO where ID_FINANCEIRO = 1")),
              "BCO123/2026-12-16");
    EXPECT_EQ(marca(2), "S/" + numero + "/BDAE");
    EXPECT_EQ(marca(3), "N/" + numero + "/BD");
    EXPECT_EQ(le(QStringLiteral("select count(*) || '/' || sum(VL_MOVIMENTO) || '/' || max(ID_MOTIVO_CONTA) || '/' ||"
                                " max(ID_TP_MOV_CONTA) || '/' || max(ID_MOV_FINANC) || '/' || max(DT_MOVIMENTO) from MOV_CONTA")),
              "1/150.00/7/1/1/2026-12-18");
    const QString log = res.log.join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("PAGAMENTO EFETUADO")));
    EXPECT_TRUE(log.contains(QStringLiteral("PAGAMENTO AGENDADO\n") + QString(80, QLatin1Char(' ')) +
                             pgeU("DATA DE PAGAMENTO ALTERADA")));

    // The same return again: no second debit.
    Script::queueAnswer(platform::ui::No);
    const banking::ResultadoRetornoPagto outra = banking::processaRetornoPagtoEletronico(retorno, pgeHoje);
    EXPECT_EQ(outra.debitos, 0);
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_CONTA")), "1");
    EXPECT_TRUE(outra.log.join(QLatin1Char('\n')).contains(pgeU("Pagamento já processado")));

    // A file already answered cannot be cancelled.
    EXPECT_THROW(banking::cancelaArquivoPagtoEletronico(QString::fromStdString(numero), pgeHoje), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Cancelamento não permitido. Arquivo já processado pelo banco"));

    // Files the return refuses before touching anything.
    const QString pasta = testsupport::workFolder(QStringLiteral("retorno_pagto"));
    const QString cnab400 = platform::joinPath(pasta, QStringLiteral("R400.txt"));
    pgeGrava(cnab400, {QString(400, QLatin1Char('0'))});
    EXPECT_THROW(banking::processaRetornoPagtoEletronico(cnab400, pgeHoje), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), pgeU("Este arquivo não está no padrão CNAB-240"));
    QStringList remessa = r;
    remessa[0].replace(142, 1, QStringLiteral("1"));
    const QString rem = platform::joinPath(pasta, QStringLiteral("REM.txt"));
    pgeGrava(rem, remessa);
    EXPECT_THROW(banking::processaRetornoPagtoEletronico(rem, pgeHoje), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), pgeU("Este arquivo não é de retorno de pagamento bancário"));
}

TEST_F(PagtoEletronico, LoteInvalidadoNaoAlteraNada)
{
    pagavel(1, 1);
    commit();
    Script::queueAnswer(platform::ui::No);
    QStringList r = pgeLinhas(banking::geraPagtoEletronico(pedido(), {}));
    ASSERT_EQ(r.size(), 5);
    r[0].replace(142, 1, QStringLiteral("2"));
    r[1].replace(230, 10, QStringLiteral("00        "));
    r[2].replace(230, 10, QStringLiteral("00        "));
    const QString retorno = platform::joinPath(testsupport::workFolder(QStringLiteral("retorno_lote")), QStringLiteral("RET.txt"));
    pgeGrava(retorno, r);
    Script::queueAnswer(platform::ui::No);
    const banking::ResultadoRetornoPagto res = banking::processaRetornoPagtoEletronico(retorno, pgeHoje);
    EXPECT_TRUE(res.invalidado);
    EXPECT_EQ(res.debitos, 0);
    EXPECT_TRUE(res.log.contains(QStringLiteral("O Lote foi invalidado!")));
    EXPECT_TRUE(res.log.contains(QStringLiteral("       00 - PAGAMENTO EFETUADO")));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_CONTA")), "0");
    EXPECT_EQ(le(QStringLiteral("select coalesce(CD_EDI_RETORNO, '-') from MOV_FINANCEIRO where ID_FINANCEIRO = 1")), "-");

    // Two accounts with the bank's numbers refuse the return.
    testsupport::execute({QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, CD_CONTA,"
                                         " DV_CONTA, ID_MOTIVO_CONTA) values (3, 'ITAU 2', 1, '341', '350', '0012345', '6', 7)")});
    commit();
    EXPECT_THROW(banking::processaRetornoPagtoEletronico(retorno, pgeHoje), platform::SilentAbort);
    EXPECT_TRUE(ultimaMensagem().startsWith(pgeU("Não permite mais de uma Conta Corrente com o  Banco 341, Agência 350")));
}

TEST_F(PagtoEletronico, CancelamentoDevolveOsPagamentosParaEnviar)
{
    pagavel(1, 1);
    pagavel(2, 41);
    commit();
    Script::queueAnswer(platform::ui::No);
    banking::geraPagtoEletronico(pedido(), {});
    const QString numero = QString::fromStdString(le(QStringLiteral("select NO_EDI_ARQUIVO from MOV_FINANCEIRO where ID_FINANCEIRO = 1")));

    struct Caso {
        QString numero;
        QDate data;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{numero, pgeHoje.addDays(-1), "Data da Geração do arquivo incorreto"},
                          Caso{QString(), pgeHoje, "Informe o nº do arquivo"},
                          Caso{numero + QStringLiteral(" or 1=1"), pgeHoje, "O nº do arquivo deve ser um número inteiro"},
                          Caso{numero, QDate(), "Informe a data da geração do arquivo"},
                          Caso{QStringLiteral("999999"), pgeHoje, "Nº do Arquivo EDI não encontrado"}}) {
        EXPECT_THROW(banking::cancelaArquivoPagtoEletronico(c.numero, c.data), platform::SilentAbort);
        EXPECT_EQ(ultimaMensagem(), pgeU(c.mensagem)) << c.numero.toStdString();
    }
    EXPECT_EQ(marca(1), "N/" + numero.toStdString() + "/-");
    banking::cancelaArquivoPagtoEletronico(numero, pgeHoje);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Arquivo cancelado com sucesso."));
    EXPECT_EQ(marca(1), "S/0/-");
    EXPECT_EQ(marca(2), "S/0/-");
    EXPECT_THROW(banking::cancelaArquivoPagtoEletronico(numero, pgeHoje), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), pgeU("Nº do Arquivo EDI não encontrado"));
}

// A boleto and a DARF of company 1 with the optional segments: a "030"
// batch of J, J-52, B, C, Z and a tax batch of N, B, Z closed by the tax
// trailer; the payable of another company stays out. The file is compared
// byte for byte with the stored reference (fixed clock, payables 1 and 2).
TEST_F(PagtoEletronico, BoletoETributoEmLotesPropriosIgualAReferencia)
{
    testsupport::execute({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA,"
                                         " NO_CNPJ_CPF) values (4, 'FILIAL', 'Filial', 'S', 'J', '44555666000199')")});
    pagavel(1, 30, QStringLiteral(", NO_DOC_COBRANCA"), QStringLiteral(", '34191090080000000003400000000000410000000015000'"));
    pagavel(2, 16);
    pagavel(3, 1);
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set ID_EDI_TP_PAGTO = 22, VL_MULTA = 3, VL_JUROS = 1.5"
                                         " where ID_FINANCEIRO = 2"),
                          QStringLiteral("update MOV_FINANCEIRO set ID_EMPRESA = 4 where ID_FINANCEIRO = 3")});
    commit();
    auto p = pedido();
    p.idEmpresa = 1;
    p.opcionais = true;
    Script::queueAnswer(platform::ui::No);
    const QString arquivo = banking::geraPagtoEletronico(p, {});
    const QStringList r = pgeLinhas(arquivo);
    ASSERT_EQ(r.size(), 14);
    EXPECT_EQ(r[1].mid(11, 5).toStdString(), "30030");
    EXPECT_EQ((r[2].mid(13, 1) + r[3].mid(13, 1) + r[3].mid(17, 2) + r[4].mid(13, 1) + r[5].mid(13, 1) + r[6].mid(13, 1))
                  .toStdString(),
              "JJ52BCZ");
    EXPECT_EQ(r[2].mid(17, 44).toStdString(), "34194100000000150001090000000000030000000000");
    EXPECT_EQ(r[7].mid(17, 6).toStdString(), "000007");  // header, 5 segments, trailer
    EXPECT_EQ(r[8].mid(3, 4).toStdString(), "0002");
    EXPECT_EQ(r[8].mid(11, 5).toStdString(), "16030");
    EXPECT_EQ((r[9].mid(13, 1) + r[10].mid(13, 1) + r[11].mid(13, 1)).toStdString(), "NBZ");
    EXPECT_EQ(r[9].mid(19, 4).toStdString(), "0561");
    EXPECT_EQ(r[12].mid(17, 6).toStdString(), "000005");
    EXPECT_EQ(r[12].mid(23, 14).toStdString(), "00000000015000");  // the tax batch's total
    EXPECT_EQ(r[12].mid(51, 14).toStdString(), "00000000000450");  // its additions
    EXPECT_EQ(r[13].mid(17, 12).toStdString(), "000002000014");
    EXPECT_EQ(marca(3), "S/0/-");

    const QString referencia = testsupport::caminhoFonte("/tests/fixtures/banking/sispag/BOLETO_DARF.txt");
    QFile f(referencia);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "reference missing: " << referencia.toStdString();
    QFile gravado(arquivo);
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    EXPECT_EQ(gravado.readAll().toStdString(), f.readAll().toStdString()) << "written: " << arquivo.toStdString();
}

// The payment file the screen writes, answered by the bank paying every
// payment: each payable is debited once on its payment day, and
// "Consulta Saldo" and "Saldo das Contas Correntes" show the same balance;
// the same return again changes nothing.
TEST_F(PagtoEletronico, RetornoQuePagaTudoDeixaOsDoisSaldosIguais)
{
    pagavel(11, 1);
    pagavel(12, 1);
    pagavel(13, 30, QStringLiteral(", NO_DOC_COBRANCA"), QStringLiteral(", '34191090080000000000300000000009880000000015000'"));
    commit();
    Script::queueAnswer(platform::ui::No);
    const QString arquivo = banking::geraPagtoEletronico(pedido(), {});
    const QString retorno = platform::joinPath(testsupport::workFolder(QStringLiteral("retorno_pagto")), QStringLiteral("RET0800.txt"));
    pgeGrava(retorno, testsupport::retorno::sispag(pgeLinhas(arquivo), {{QStringLiteral("11"), QStringLiteral("00"), QStringLiteral("B11")},
                                                                        {QStringLiteral("12"), QStringLiteral("00"), QStringLiteral("B12")},
                                                                        {QStringLiteral("13"), QStringLiteral("00"), QStringLiteral("B13")}}));
    const auto saldos = [] {
        auto& tr = shared::mainConnection().IBTransaction;
        const TRestricaoAcessoFinanceiroUsuario livre;
        std::string movimento = "-", titulos = "-";
        for (const auto& c : finance::SaldosContasMovimento(tr, QDate(2026, 12, 31), 0, livre))
            if (c.idConta == 1)
                movimento = c.atual.toBrazilian().toStdString();
        for (const auto& c : finance::SaldosContasTitulos(tr, QDate(2026, 12, 31), 0, livre))
            if (c.idConta == 1)
                titulos = c.atual.toBrazilian().toStdString();
        tr.commit();
        return std::make_pair(movimento, titulos);
    };
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        Script::queueAnswer(platform::ui::No);
        const banking::ResultadoRetornoPagto res = banking::processaRetornoPagtoEletronico(retorno, pgeHoje);
        EXPECT_EQ(res.debitos, vez == 0 ? 3 : 0);
        EXPECT_EQ(le(QStringLiteral("select count(*) || '/' || sum(VL_MOVIMENTO) || '/' || min(DT_MOVIMENTO) from MOV_CONTA")),
                  "3/450.00/2026-12-18");
        EXPECT_EQ(saldos(), std::make_pair(std::string("-450,00"), std::string("-450,00")));
    }
}

}  // namespace
