#include "banking/UnRemessaInstrucoesItau.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/Referencias.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// The collection-instruction remittance of Itaú (CNAB 400) checked against
// the bank's layout: the records field by field, one golden file per action
// written by hand from the layout, and the run on a database: the marks,
// the counter, the files and every refusal leaving all as it was.
namespace {

using banking::ContaRemessa;
using banking::TituloInstrucao;
using platform::Decimal;
using platform::ui::Script;

const QDate riHoje(2025, 3, 5);

QString riU(const char* s) { return QString::fromUtf8(s); }
QString riB(int n) { return QString(n, QLatin1Char(' ')); }
QString riZ(int n) { return QString(n, QLatin1Char('0')); }

ContaRemessa riConta(const char* carteira = "147")
{
    ContaRemessa c;
    c.idConta = 1;
    c.nmConta = riU("ITAÚ COBRANÇA");
    c.cdBanco = QStringLiteral("341");
    c.modelo = 9;
    c.nmTitular = riU("Comércio Ação Ltda");
    c.cnpjTitular = QStringLiteral("11222333000181");
    c.agencia = QStringLiteral("0123");
    c.conta = QStringLiteral("4567");
    c.dvConta = QStringLiteral("8");
    c.carteira = QLatin1String(carteira);
    return c;
}

TituloInstrucao riTitulo()
{
    TituloInstrucao t;
    t.idFinanceiro = 15;
    t.devedor = riU("José Conceição & Filhos");
    t.docCobranca = QStringLiteral("147/12345678-9");
    t.documento = QStringLiteral("NF15");
    t.vencto = QDate(2025, 3, 31);
    t.emissao = QDate(2025, 3, 1);
    t.valor = Decimal::fromBrazilian(QStringLiteral("1.234,56"));
    t.diasInstrucao1 = 5;
    return t;
}

struct CampoRi {
    const char* nome;
    int inicio;
    QString conteudo;
};

void riConfere(const QString& gravado, const std::vector<CampoRi>& campos, const std::string& onde)
{
    ASSERT_EQ(gravado.size(), 400) << onde;
    int proximo = 1;
    for (const CampoRi& c : campos) {
        EXPECT_EQ(c.inicio, proximo) << onde << ", " << c.nome;
        proximo = c.inicio + int(c.conteudo.size());
        EXPECT_EQ(gravado.mid(c.inicio - 1, c.conteudo.size()).toStdString(), c.conteudo.toStdString())
            << onde << ", " << c.nome << " at " << c.inicio;
    }
    EXPECT_EQ(proximo, 401) << onde;
}

QByteArray riGolden(const QString& acao)
{
    QFile f(testsupport::caminhoFonte("/tests/fixtures/banking/itau/instrucoes/acao%1.REM").arg(acao));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(RemessaInstrucoesItau, RecordsFollowTheBankLayoutFieldByField)
{
    const ContaRemessa conta = riConta();
    riConfere(banking::headerRemessaInstrucoes(conta, riHoje),
              {{"tipo", 1, QStringLiteral("0")},
               {"operacao", 2, QStringLiteral("1")},
               {"literal", 3, QStringLiteral("REMESSA")},
               {"servico", 10, QStringLiteral("01")},
               {"literal servico", 12, QStringLiteral("COBRANCA") + riB(7)},
               {"agencia", 27, QStringLiteral("0123")},
               {"zeros", 31, QStringLiteral("00")},
               {"conta", 33, QStringLiteral("04567")},
               {"dac", 38, QStringLiteral("8")},
               {"brancos", 39, riB(8)},
               {"empresa", 47, QStringLiteral("COMERCIO ACAO LTDA") + riB(12)},
               {"banco", 77, QStringLiteral("341")},
               {"nome banco", 80, QStringLiteral("BANCO ITAU SA") + riB(2)},
               {"data", 95, QStringLiteral("050325")},
               {"brancos", 101, riB(294)},
               {"sequencia", 395, QStringLiteral("000001")}},
              "header");

    // Action by action: the due date only for 06, the days only for 09.
    const struct {
        const char* acao;
        const char* vencimento;
        const char* dias;
    } casos[] = {{"02", "000000", "00"}, {"06", "310325", "00"}, {"09", "000000", "05"}, {"10", "000000", "00"}, {"18", "000000", "00"}};
    for (const auto& c : casos) {
        riConfere(banking::detalheRemessaInstrucoes(conta, riTitulo(), QLatin1String(c.acao), 2),
                  {{"tipo", 1, QStringLiteral("1")},
                   {"tipo inscricao", 2, QStringLiteral("02")},
                   {"inscricao", 4, QStringLiteral("11222333000181")},
                   {"agencia", 18, QStringLiteral("0123")},
                   {"zeros", 22, QStringLiteral("00")},
                   {"conta", 24, QStringLiteral("04567")},
                   {"dac", 29, QStringLiteral("8")},
                   {"brancos", 30, riB(4)},
                   {"instrucao cancelada", 34, QStringLiteral("0000")},
                   {"uso da empresa", 38, QStringLiteral("15") + riB(23)},
                   {"nosso numero", 63, QStringLiteral("12345678")},
                   {"moeda", 71, riZ(13)},
                   {"carteira", 84, QStringLiteral("147")},
                   {"uso do banco", 87, riB(21)},
                   {"codigo carteira", 108, QStringLiteral("E")},
                   {"ocorrencia", 109, QLatin1String(c.acao)},
                   {"seu numero", 111, QStringLiteral("NF15") + riB(6)},
                   {"vencimento", 121, QLatin1String(c.vencimento)},
                   {"valor", 127, QStringLiteral("0000000123456")},
                   {"banco", 140, QStringLiteral("341")},
                   {"agencia cobradora", 143, riZ(5)},
                   {"especie", 148, riB(2)},
                   {"aceite", 150, riB(1)},
                   {"emissao", 151, riZ(6)},
                   {"instrucoes", 157, riB(4)},
                   {"juros", 161, riZ(13)},
                   {"desconto ate", 174, riZ(6)},
                   {"desconto, iof, abatimento", 180, riZ(39)},
                   {"inscricao pagador", 219, riZ(16)},
                   {"pagador", 235, riB(92)},
                   {"cep", 327, riZ(8)},
                   {"cidade, uf, sacador", 335, riB(51)},
                   {"data de mora", 386, riZ(6)},
                   {"dias", 392, QLatin1String(c.dias)},
                   {"branco", 394, riB(1)},
                   {"sequencia", 395, QStringLiteral("000002")}},
                  std::string("detalhe ") + c.acao);
    }
}

TEST(RemessaInstrucoesItau, WalletsDaysAndFileNames)
{
    const struct {
        const char* carteira;
        const char* codigo;
    } carteiras[] = {{"147", "E"}, {"150", "U"}, {"191", "1"}, {"109", "I"}, {"112", "I"}};
    for (const auto& c : carteiras) {
        const QString d = banking::detalheRemessaInstrucoes(riConta(c.carteira), riTitulo(), QStringLiteral("02"), 2);
        EXPECT_EQ(d.mid(83, 3), QLatin1String(c.carteira)) << c.carteira;
        EXPECT_EQ(d.mid(107, 1), QLatin1String(c.codigo)) << c.carteira;
    }
    // The protest days: zero-padded, the last two digits of a longer value,
    // zeros without a value.
    const struct {
        QVariant dias;
        const char* esperado;
    } dias[] = {{5, "05"}, {30, "30"}, {123, "23"}, {QVariant(), "00"}};
    for (const auto& c : dias) {
        TituloInstrucao t = riTitulo();
        t.diasInstrucao1 = c.dias;
        EXPECT_EQ(banking::diasInstrucao(QStringLiteral("09"), t), QLatin1String(c.esperado));
        EXPECT_EQ(banking::diasInstrucao(QStringLiteral("10"), t), QStringLiteral("00"));
    }
    const struct {
        int numero;
        const char* nome;
    } nomes[] = {{7, "CH050307.REM"}, {107, "CH050307.REM"}, {123, "CH050323.REM"}};
    for (const auto& c : nomes) {
        const auto a = banking::montaRemessaInstrucoes(riConta(), c.numero, {riTitulo()}, QStringLiteral("02 = Baixar o título"), riHoje);
        EXPECT_EQ(a.nome, QLatin1String(c.nome));
        EXPECT_EQ(a.nomeLog, QString(QLatin1String(c.nome)).replace(QStringLiteral(".REM"), QStringLiteral(".LOG")));
    }
}

TEST(RemessaInstrucoesItau, OneTitleOfEachActionMatchesItsGoldenFile)
{
    for (const QString& acao : finance::AcoesRemessaInstrucoes()) {
        const QString codigo = acao.left(2);
        const QByteArray esperado = riGolden(codigo);
        if (esperado.isEmpty()) {
            if (const auto falta = testsupport::referenciaAusente(QStringLiteral("tests/fixtures/banking/itau/instrucoes/acao") + codigo))
                ADD_FAILURE() << falta->toStdString();
            continue;
        }
        const auto a = banking::montaRemessaInstrucoes(riConta(), 7, {riTitulo()}, acao, riHoje);
        const QByteArray gravado = banking::conteudoArquivoRemessa(a.registros);
        EXPECT_EQ(gravado.toStdString(), esperado.toStdString()) << acao.toStdString();
        const QList<QByteArray> linhas = gravado.split('\n');
        ASSERT_EQ(linhas.size(), 4) << "three lines, CR LF after the last";
        EXPECT_TRUE(linhas.last().isEmpty());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(linhas[i].size(), 401);
            EXPECT_TRUE(linhas[i].endsWith('\r'));
            EXPECT_EQ(linhas[i].mid(394, 6), QByteArray("00000") + char('1' + i));
        }
    }
}

// Account 1: Itaú model 9, agency 0123, account 4567-8, wallet 147, next
// number 7, held by company 1; titles sent in file 3 of the account.
class RemessaInstrucoes : public testsupport::DatabaseSuite {
protected:
    QString pasta;

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta = testsupport::workFolder(QStringLiteral("instrucoes"));
        testsupport::execute({
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from CAD_CONTA"),
            QStringLiteral("update or insert into FIX_MODELO_COB_BANCO (ID_MODELO_COB_BANCO, CD_BANCO, DS_MODELO_COB_BANCO)"
                           " values (9, '341', 'ITAU CNAB 400')"),
            QStringLiteral("update or insert into FIX_MODELO_COB_BANCO (ID_MODELO_COB_BANCO, CD_BANCO, DS_MODELO_COB_BANCO)"
                           " values (4, '237', 'BRADESCO CNAB 400')"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (1, 'Comércio Ação Ltda', 'COMERCIO', 'S', 'J', '11222333000181')"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA) values"
                           " (9002, 'José Conceição & Filhos', 'JOSE', 'J')"),
            QStringLiteral("update or insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (9100, 'TESTE')"),
            QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                           " CT_TRANSFERENCIA) values (9101, 'TRANSFERENCIA', 9100, 2, 'S')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, CD_CONTA, DV_CONTA,"
                           " ID_MODELO_COB_BANCO, CD_CARTEIRA, NO_PROX_REMESSA) values (1, 'ITAU COBRANCA', 1, '341', '0123',"
                           " '4567', '8', 9, '147', 7)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, CD_CONTA, DV_CONTA,"
                           " ID_MODELO_COB_BANCO, CD_CARTEIRA, NO_PROX_REMESSA) values (2, 'OUTRA', 1, '341', '0123', '9999', '1',"
                           " 9, '109', 3)"),
        });
        for (int conta : {1, 2})
            platform::db::exec(shared::mainConnection().IBTransaction,
                               QStringLiteral("update CAD_CONTA set DS_DIRETORIO_ENVIO = :p where ID_CONTA = :c"),
                               {{QStringLiteral("p"), pasta}, {QStringLiteral("c"), conta}});
        titulo(15);
        shared::mainConnection().IBTransaction.commit();
        Script::clearShown();
    }

    static void titulo(int id, int conta = 1, const char* arquivo = "3", int motivo = 1)
    {
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                             " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                             " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA,"
                                             " NO_EDI_ARQUIVO_COB, DT_EDI_REMESSA, NO_EDI_DIAS_INSTRUCAO_1)"
                                             " values (1, %1, 9002, 1, %4, 2, -2, 'N', '2025-03-01', '2025-03-31', 1234.56,"
                                             " 1234.56, %2, 'NF%1', '147/12345678-9', %3, '2025-02-20', 5)")
                                  .arg(id)
                                  .arg(conta)
                                  .arg(QLatin1String(arquivo))
                                  .arg(motivo)});
    }

    static QString le(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    QStringList arquivos() const { return QDir(pasta).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }
};

TEST_F(RemessaInstrucoes, EachActionWritesItsFileMarksTheTitleAndMovesTheCounter)
{
    int numero = 7;
    for (const QString& acao : finance::AcoesRemessaInstrucoes()) {
        const auto r = banking::geraRemessaInstrucoes(acao, {15}, riHoje);
        const QString nome = QStringLiteral("CH0503%1").arg(numero, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(r.arquivo, QDir(pasta).filePath(nome + QStringLiteral(".REM")));
        EXPECT_EQ(r.log, QDir(pasta).filePath(nome + QStringLiteral(".LOG")));
        QFile f(r.arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << acao.toStdString();
        const QByteArray esperado = riGolden(acao.left(2));
        if (!esperado.isEmpty())
            EXPECT_EQ(f.readAll().toStdString(), esperado.toStdString()) << acao.toStdString();
        EXPECT_EQ(le(QStringLiteral("select st_edi_gerar_arquivo || ' ' || no_edi_arquivo_cob || ' ' || dt_edi_remessa"
                                    " from mov_financeiro where id_financeiro = 15")),
                  QStringLiteral("N %1 2025-03-05").arg(numero));
        ++numero;
        EXPECT_EQ(le(QStringLiteral("select no_prox_remessa from cad_conta where id_conta = 1")), QString::number(numero));
    }
    EXPECT_FALSE(arquivos().join(QLatin1Char(' ')).contains(QStringLiteral(".tmp")));

    // The log of action 09: heading, then the title with its days at the right.
    QFile log(QDir(pasta).filePath(QStringLiteral("CH050309.LOG")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(log.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 11);
    EXPECT_EQ(linhas[0], riU("LOG DO ARQUIVO DE REMESSA DE INSTRUÇÕES PARA COBRANÇA BANCÁRIA"));
    EXPECT_EQ(linhas[2], QStringLiteral("Conta Corrente: ITAU COBRANCA"));
    EXPECT_EQ(linhas[4], riU("Nº do Arquivo: 9"));
    EXPECT_EQ(linhas[5], riU("Data da Geração do Arquivo: 05/03/2025"));
    EXPECT_TRUE(linhas[7].startsWith(riU("Ação solicitada ao Banco")));
    EXPECT_TRUE(linhas[7].endsWith(QStringLiteral("Qtde de Dias")));
    const QString titulo = linhas[9];
    EXPECT_TRUE(titulo.startsWith(riU("09 = Ativar opção de protesto") + riB(11) + QStringLiteral("NF15      ")));
    EXPECT_TRUE(titulo.contains(riU("José Conceição & Filhos")));
    EXPECT_TRUE(titulo.contains(QStringLiteral("          1.234,56  31/03/2025  01/03/2025  12345678")));
    EXPECT_TRUE(titulo.endsWith(riB(10) + QStringLiteral("05")));
    EXPECT_EQ(linhas.last(), QString()) << "CR LF after the last line";
}

TEST_F(RemessaInstrucoes, RefusalsWriteNothing)
{
    const struct {
        const char* caso;
        QStringList preparo;
        QList<int> ids;
        const char* mensagem;
    } casos[] = {
        {"another bank", {QStringLiteral("update cad_conta set cd_banco = '237' where id_conta = 1")}, {15},
         "Estas ações não estão disponíveis para este Banco"},
        {"a transfer motive", {QStringLiteral("update mov_financeiro set id_motivo_financ = 9101 where id_financeiro = 15")}, {15},
         "Não permite alterações em documentos de transferências financeiras"},
        {"a title never sent", {QStringLiteral("update mov_financeiro set no_edi_arquivo_cob = null where id_financeiro = 15")}, {15},
         "Marque apenas documentos que já foram remetidos ao Banco"},
        {"two accounts",
         {QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                         " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_EDI_ARQUIVO_COB)"
                         " values (1, 16, 9002, 1, 1, 2, '2025-03-01', '2025-03-31', 10, 10, 2, 1)")},
         {15, 16},
         "Marque os documentos de apenas uma Conta Corrente"},
        {"collection model other than 9", {QStringLiteral("update cad_conta set id_modelo_cob_banco = 4 where id_conta = 1")}, {15},
         "Estas ações não estão disponíveis para o modelo de cobrança desta Conta Corrente"},
        {"no next number", {QStringLiteral("update cad_conta set no_prox_remessa = null where id_conta = 1")}, {15},
         "Estão faltando alguns parâmetros nesta conta corrente necessários para o envio da remessa ao Banco"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        testsupport::execute(c.preparo);
        shared::mainConnection().IBTransaction.commit();
        Script::clearShown();
        const QString antes = le(QStringLiteral("select coalesce(no_prox_remessa, -1) from cad_conta where id_conta = 1"));
        EXPECT_THROW(banking::geraRemessaInstrucoes(finance::AcoesRemessaInstrucoes()[0], c.ids, riHoje), platform::SilentAbort);
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown().front().text.toStdString(), c.mensagem);
        EXPECT_TRUE(arquivos().isEmpty()) << arquivos().join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(le(QStringLiteral("select coalesce(no_prox_remessa, -1) from cad_conta where id_conta = 1")), antes);
        EXPECT_EQ(le(QStringLiteral("select st_edi_gerar_arquivo || ' ' || coalesce(dt_edi_remessa, '') from mov_financeiro"
                                    " where id_financeiro = 15")),
                  QStringLiteral("N 2025-02-20"));
        // Back to the fixture's state for the next case.
        testsupport::execute({QStringLiteral("delete from MOV_FINANCEIRO"),
                              QStringLiteral("update cad_conta set cd_banco = '341', id_modelo_cob_banco = 9, no_prox_remessa = 7"
                                             " where id_conta = 1")});
        titulo(15);
        shared::mainConnection().IBTransaction.commit();
    }
}

TEST_F(RemessaInstrucoes, ASaveFailureLeavesMarksAndCounterUnchanged)
{
    // Something in the way of the file's temporary name: the write fails.
    ASSERT_TRUE(QDir(pasta).mkpath(QStringLiteral("CH050307.REM.tmp")));
    EXPECT_THROW(banking::geraRemessaInstrucoes(finance::AcoesRemessaInstrucoes()[1], {15}, riHoje), platform::SilentAbort);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_TRUE(Script::shown().front().text.startsWith(QStringLiteral("O arquivo de remessa não foi gerado.")))
        << Script::shown().front().text.toStdString();
    EXPECT_EQ(le(QStringLiteral("select no_prox_remessa from cad_conta where id_conta = 1")), QStringLiteral("7"));
    EXPECT_EQ(le(QStringLiteral("select no_edi_arquivo_cob || ' ' || dt_edi_remessa from mov_financeiro where id_financeiro = 15")),
              QStringLiteral("3 2025-02-20"));
    EXPECT_EQ(arquivos(), QStringList{QStringLiteral("CH050307.REM.tmp")});
}

// After the marks and the counter commit, a file that cannot take its name
// (a folder of that name in the way) is told with the number it was marked
// with; its bytes stay under the temporary name, whole, to be renamed by hand.
TEST_F(RemessaInstrucoes, AFileThatCannotTakeItsNameIsToldAfterTheMarks)
{
    ASSERT_TRUE(QDir(pasta).mkpath(QStringLiteral("CH050307.REM/ocupado")));
    EXPECT_THROW(banking::geraRemessaInstrucoes(finance::AcoesRemessaInstrucoes()[0], {15}, riHoje), platform::SilentAbort);
    const QString temporario = QDir(pasta).filePath(QStringLiteral("CH050307.REM.tmp"));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text,
              riU("Os títulos foram marcados na remessa 7, mas o arquivo ficou com o nome %1.").arg(temporario));
    EXPECT_EQ(le(QStringLiteral("select st_edi_gerar_arquivo || ' ' || no_edi_arquivo_cob || ' ' || dt_edi_remessa"
                                " from mov_financeiro where id_financeiro = 15")),
              QStringLiteral("N 7 2025-03-05"));
    EXPECT_EQ(le(QStringLiteral("select no_prox_remessa from cad_conta where id_conta = 1")), QStringLiteral("8"));
    QFile f(temporario);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray esperado = riGolden(QStringLiteral("02"));
    ASSERT_FALSE(esperado.isEmpty()) << "reference missing: tests/fixtures/banking/itau/instrucoes/acao02.REM";
    EXPECT_EQ(f.readAll().toStdString(), esperado.toStdString());
}

}  // namespace
