#include "Fixtures.h"
#include "support/Referencias.h"

#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnDuplicataMatricial.h"
#include "commercial/UnTextosImpressao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnWeb.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace commercial;
using platform::Decimal;
using platform::ui::Script;

namespace {

// The bytes an expected form file stands for (see its LEIAME.txt).
QByteArray formularioEsperado(const QString& nome)
{
    QFile f(testsupport::caminhoFonte("/tests/fixtures/commercial/duplicata/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        return "missing " + nome.toLatin1();
    QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    static const QRegularExpression marca(QStringLiteral("\\{(b|#|X-\\*)(\\d+)\\}"));
    QByteArray r;
    for (QString linha : linhas) {
        const bool semFim = linha.endsWith(QLatin1String("{-}"));
        if (semFim)
            linha.chop(3);
        qsizetype pos = 0;
        for (auto it = marca.globalMatch(linha); it.hasNext();) {
            const auto m = it.next();
            r += linha.mid(pos, m.capturedStart() - pos).toLatin1();
            const int n = m.captured(2).toInt();
            if (m.captured(1) == QLatin1String("b"))
                r += QByteArray(n, ' ');
            else if (m.captured(1) == QLatin1String("#"))
                r += char(n);
            else
                r += QByteArray("X-").repeated(n);
            pos = m.capturedEnd();
        }
        r += linha.mid(pos).toLatin1();
        if (!semFim)
            r += "\r\n";
    }
    return r;
}

// Shows where two forms part, line by line.
std::string diferenca(const QByteArray& obtido, const QByteArray& esperado)
{
    const QList<QByteArray> a = obtido.split('\n'), b = esperado.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = i < a.size() ? a[i] : QByteArray("<none>"), y = i < b.size() ? b[i] : QByteArray("<none>");
        if (x != y)
            return "line " + std::to_string(i + 1) + "\n got: [" + x.toStdString() + "]\nwant: [" + y.toStdString() + "]";
    }
    return "same";
}

// ---- the pieces ---------------------------------------------------------------------------

TEST(DuplicataMatricial, AmountsNumbersAndPorts)
{
    EXPECT_EQ(ValorDuplicata(Decimal::fromBrazilian(QStringLiteral("1234,56"))), QStringLiteral("1.234,56"));
    EXPECT_EQ(ValorDuplicata(Decimal(0)), QStringLiteral("0,00"));
    // An amount longer than its field keeps its first characters.
    EXPECT_EQ(AlinhaTextoDireita(ValorDuplicata(Decimal::fromBrazilian(QStringLiteral("1234567,89"))), 11),
              QStringLiteral("1.234.567,8"));
    EXPECT_EQ(NumeroDocumentoDuplicata(1234), QStringLiteral("001.234"));
    EXPECT_EQ(NumeroDocumentoDuplicata(1234567), QStringLiteral("123.456"));

    struct Caso {
        const char* texto;
        const char* porta;
    } casos[] = {
        {"LPT2", "LPT2"},
        {"Matricial da expedicao LPT2 fundos", "LPT2"},
        {"Epson \\\\servidor\\epson", "\\\\servidor\\epson"},
        {"EPSON-FX", "EPSON-FX"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NomePortaDuplicata(QString::fromLatin1(c.texto)), QString::fromLatin1(c.porta)) << c.texto;
}

TEST(DuplicataMatricial, TextGoesOutAsWindows1252)
{
    EXPECT_EQ(TextoImpressora(QStringLiteral("Ação €1\n")), QByteArray("A\xE7\xE3o \x80" "1 "));
    EXPECT_EQ(TextoImpressora(QStringLiteral("\u4E2D")), QByteArray("?"));
}

TEST(DuplicataMatricial, WordsAndTheirFilling)
{
    const QByteArray cpi10("\x1B" "P");
    const QString b32(32, QLatin1Char(' '));
    // L = 30: one blank and 8 "X-", then 20 "X-" closed by the codes.
    const QString e30 = QStringLiteral("A").repeated(30);
    EXPECT_EQ(ExtensoDuplicata(e30, 32, 46, cpi10),
              (b32 + e30 + QStringLiteral(" ") + QStringLiteral("X-").repeated(8) + QStringLiteral("\r\n") + b32
               + QStringLiteral("X-").repeated(20))
                      .toLatin1()
                  + cpi10 + "\r\n");
    // L = 60: 46 characters, then 14 and 16 "X-"; the codes on a line of their own.
    const QString e60 = QStringLiteral("B").repeated(46) + QStringLiteral("C").repeated(14);
    EXPECT_EQ(ExtensoDuplicata(e60, 32, 46, cpi10),
              (b32 + QStringLiteral("B").repeated(46) + QStringLiteral("\r\n") + b32 + QStringLiteral("C").repeated(14)
               + QStringLiteral("X-").repeated(16) + QStringLiteral("\r\n"))
                      .toLatin1()
                  + cpi10 + "\r\n");
    // Nothing in words: only the fillers.
    EXPECT_TRUE(ExtensoDuplicata(QString(), 0, 46, cpi10).startsWith(" " + QByteArray("X-").repeated(23) + "\r\n"));

    EXPECT_EQ(InstrucaoComDias(QStringLiteral("Protestar apos <qt_dias> dias"), QStringLiteral("5")),
              QStringLiteral("Protestar apos  5  dias"));
    EXPECT_EQ(InstrucaoComDias(QStringLiteral("Nao receber"), QStringLiteral("5")), QStringLiteral("Nao receber"));
}

// Model 5's words: 40 characters, 32 "X-" and "X"; then "-" and 52 "X-".
TEST(DuplicataMatricial, CondensedWordsRunOverTwoLines)
{
    const QString e40 = QStringLiteral("W").repeated(40);
    const QString b29(29, QLatin1Char(' '));
    EXPECT_EQ(LinhasExtensoCondensado(e40, 29, 105),
              (QStringList{b29 + e40 + QStringLiteral("X-").repeated(32) + QStringLiteral("X"),
                           b29 + QStringLiteral("-") + QStringLiteral("X-").repeated(52)}));
}

TEST(DuplicataMatricial, TopMarginAddsLinesAfterTheCodes)
{
    DadosDuplicata d;
    d.codigos.reset = "\x1B@";
    d.codigos.lpi6 = "\x1B" "2";
    d.valor = Decimal(10);
    d.vencimento = QDate(2026, 4, 5);
    const QByteArray codigos = "\x1B@ \x1B" "2";
    for (int modelo : {1, 4}) {
        d.margemSuperior = 0;
        const QByteArray sem = MontaDuplicata(modelo, d);
        d.margemSuperior = 3;
        const QByteArray com = MontaDuplicata(modelo, d);
        const QByteArray linha = modelo == 1 ? "\r\n" : " \r\n";
        ASSERT_TRUE(sem.startsWith(codigos));
        EXPECT_EQ(com, codigos + linha.repeated(3) + sem.mid(codigos.size())) << modelo;
        d.margemSuperior = -2;  // a negative margin adds nothing
        EXPECT_EQ(MontaDuplicata(modelo, d), sem) << modelo;
    }
}

TEST(DuplicataMatricial, NullInstallmentFields)
{
    DadosDuplicata d;
    d.emissao = QDate(2026, 3, 5);
    d.numero = QStringLiteral("7/1");
    d.valor = Decimal(5);
    // Models 1 to 4: a null due date drops it and its line end, so the next
    // line continues the value line.
    const QByteArray m1 = MontaDuplicata(1, d);
    EXPECT_TRUE(m1.contains(QByteArray(27, ' ') + "7/1" + QByteArray(10, ' ') + "5,00" + QByteArray(5, ' ') + "7/1   "
                            + QByteArray(1, ' ') + " \r\n"))
        << m1.toStdString();
    // Models 5 and 6 keep every column: blanks for a null amount and date.
    d.valor.reset();
    const QByteArray m6 = MontaDuplicata(6, d);
    EXPECT_TRUE(m6.contains(QByteArray(10, ' ') + QByteArray(8, ' ') + QByteArray(6, ' ') + QByteArray(11, ' ')
                            + QByteArray(3, ' ') + "7/1     " + QByteArray(5, ' ') + QByteArray(10, ' ') + "\r\n"));
}

// ---- the print on the database ------------------------------------------------------------

// Type 40 prints by the duplicata model 900 + n (port "LPT2", family 91,
// whose codes end without ";"). Document 1: company 1, recipient 2 with a
// billing address (12) and a collection address (13, paid at Guarulhos),
// installments 1234/1 (with a protest instruction of 5 days) and 1234/2.
class DuplicataImpressa : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9001, 'São Paulo', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9002, 'Guarulhos', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9003, 'Campinas', 'SP')",
            "insert into FIX_IMPRESSORA (ID_IMPRESSORA, NM_IMPRESSORA, CD_RESET, CD_10CPI, CD_17CPI, CD_20CPI, CD_6LPI, "
            "CD_8LPI) values (91, 'TESTE', '27;64', '27;80;18', '27;15;', '27;77;15', '27;50', '27;48')",
            "insert into FIX_EDI_INSTRUCOES_COBRANCA (ID_EDI_INSTRUCOES_COBRANCA, DS_EDI_INSTRUCOES_COBRANCA) values "
            "(71, 'Protestar apos <qt_dias> dias do vencimento')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO) values "
            "(40, 2, 'VD', 'Venda')",
        });
        for (int n = 1; n <= 6; ++n)
            fixtures::sql(QStringLiteral("insert into FIX_MODELO_DUP (ID_MODELO_DUP, CD_MODELO_DUP, DS_MODELO_DUP, "
                                         "NM_IMPRESSORA, ID_IMPRESSORA, VL_MARGEM_SUPERIOR) values (%1, 'DUP%2A', "
                                         "'Modelo %2', 'LPT2', 91, 0)")
                              .arg(900 + n)
                              .arg(n));
        fixtures::commit();
    }

    // The rows each test starts from.
    static void dados()
    {
        fixtures::limpa({"MOV_FINANCEIRO", "MOV_NF_COMERCIO", "CAD_CONTATO_PESSOA", "CAD_END_PESSOA",
                         "CAD_PESSOA where ID_PESSOA in (1, 2)"});
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, NO_IE_RG, NM_WEB_SITE) values "
            "(1, '1', 'Nossa Empresa Ltda', '11222333000181', '111.222.333.444', 'www.empresa.com.br')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, NO_IE_RG) values "
            "(2, 'C-77', 'José da Conceição Ltda', '12345678000195', '123456789110')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, "
            "NM_BAIRRO, ST_FATURA) values (11, 1, '13010000', 9003, 'Av. Brasil', '500', 'Centro', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, "
            "DS_COMPLEMENTO, NM_BAIRRO, ST_FATURA, ST_COBRANCA) values (12, 2, '01310100', 9001, 'Rua das Acácias', "
            "'100', 'Sala 2', 'Centro', 'S', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, "
            "NM_BAIRRO, ST_FATURA, ST_COBRANCA, ID_PRACA_PAGTO) values (13, 2, '01311000', 9001, 'Av. Paulista', "
            "'2000', 'Bela Vista', 'N', 'S', 9002)",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, NM_E_MAIL, "
            "ST_FONE_PRINCIPAL, ST_FAX_PRINCIPAL) values (21, 1, 'Geral', '(19) 3222-1000', 'contato@empresa.com.br', "
            "'S', 'N')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL, "
            "ST_FAX_PRINCIPAL) values (22, 1, 'Fax', '(19) 3222-1001', 'N', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL) "
            "values (23, 2, 'Compras', '(11) 3333-4444', 'S')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, "
            "ID_END_FATURAMENTO, ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL) values (1, 1, 40, 2, 12, 2, '2026-03-05', 1234)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, "
            "ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, "
            "ID_EDI_INSTRUCOES_COBRANCA_1, NO_EDI_DIAS_INSTRUCAO_1) values (101, 1, '1234/1', 2, 1, 1, 2, "
            "'2026-03-05', '2026-04-05', 1234.56, 0, 71, 5)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, "
            "ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA) values "
            "(102, 1, '1234/2', 2, 1, 1, 2, '2026-03-05', '2026-05-05', 1000, 0)",
            "update FIX_MODELO_DUP set NM_IMPRESSORA = 'LPT2', VL_MARGEM_SUPERIOR = 0",
        });
        fixtures::commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        dados();
        ASSERT_TRUE(pasta.isValid());
        lpt1 = pasta.filePath(QStringLiteral("lpt1"));
        lpt2 = pasta.filePath(QStringLiteral("lpt2"));
        rede = pasta.filePath(QStringLiteral("rede"));
        for (const QString& f : {lpt1, lpt2, rede}) {
            QFile arquivo(f);
            ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        }
        shared::clearSettingValues();
        porta(1, QStringLiteral("LPT1"), lpt1);
        porta(2, QStringLiteral("lpt2"), lpt2);  // port names are compared ignoring case
        porta(3, QStringLiteral("\\\\deposito\\epson"), rede);
        Script::clearShown();
    }
    void TearDown() override
    {
        shared::clearSettingValues();
        DatabaseSuite::TearDown();
    }

    static void porta(int n, const QString& nome, const QString& destino)
    {
        shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Porta%1").arg(n), nome);
        shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Destino%1").arg(n), destino);
    }
    static void modelo(int n)
    {
        fixtures::sql(QStringLiteral("update TAB_NAT_OPERACAO set ID_MODELO_DUP = %1 where ID_NAT_OPERACAO = 40")
                          .arg(900 + n));
        fixtures::commit();
    }
    static QByteArray conteudo(const QString& arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
    }

    QTemporaryDir pasta;
    QString lpt1, lpt2, rede;
};

TEST_F(DuplicataImpressa, EachModelPrintsItsFormByteForByte)
{
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        modelo(n);
        QFile(lpt2).resize(0);
        EXPECT_TRUE(ImprimeDuplicataMatricial(n, 1, 40, QStringLiteral("1234/1")));
        const QByteArray obtido = conteudo(lpt2);
        const QByteArray esperado = formularioEsperado(QStringLiteral("modelo%1.txt").arg(n));
        EXPECT_EQ(obtido, esperado) << diferenca(obtido, esperado);
        EXPECT_TRUE(Script::shown().empty());
    }
}

TEST_F(DuplicataImpressa, TheButtonPrintsTheClickedInstallmentOrTheFirst)
{
    InstalaDuplicataMatricial();
    modelo(3);
    EXPECT_EQ(ImprimeDuplicatas(1, 40, QStringLiteral("1234/2")), 3);
    EXPECT_TRUE(conteudo(lpt2).contains("1234/2"));
    // A click on the due-date column matches no installment: the first.
    QFile(lpt2).resize(0);
    EXPECT_EQ(ImprimeDuplicatas(1, 40, QStringLiteral("05/05/2026")), 3);
    EXPECT_TRUE(conteudo(lpt2).contains("1234/1"));
    EXPECT_FALSE(conteudo(lpt2).contains("1234/2"));
    imprimeDuplicataMatricial() = {};
}

TEST_F(DuplicataImpressa, ThePortTextChoosesTheOutput)
{
    modelo(6);
    struct Caso {
        const char* texto;
        QString* saida;
    } casos[] = {
        {"Expedicao LPT2", &lpt2},
        {"Deposito \\\\deposito\\epson", &rede},
        {"Epson do balcao", &lpt1},  // no such output: the print goes to LPT1
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        for (const QString& f : {lpt1, lpt2, rede})
            QFile(f).resize(0);
        fixtures::sql(QStringLiteral("update FIX_MODELO_DUP set NM_IMPRESSORA = '%1'").arg(QLatin1String(c.texto)));
        fixtures::commit();
        EXPECT_TRUE(ImprimeDuplicataMatricial(6, 1, 40, QString()));
        for (const QString* f : {&lpt1, &lpt2, &rede})
            EXPECT_EQ(conteudo(*f).isEmpty(), f != c.saida) << f->toStdString();
    }
    // A port whose device is gone also falls back to LPT1.
    QFile::remove(lpt2);
    QFile(lpt1).resize(0);
    fixtures::sql({"update FIX_MODELO_DUP set NM_IMPRESSORA = 'LPT2'"});
    fixtures::commit();
    EXPECT_TRUE(ImprimeDuplicataMatricial(6, 1, 40, QString()));
    EXPECT_FALSE(conteudo(lpt1).isEmpty());
    EXPECT_FALSE(QFile::exists(lpt2));  // never created by the print
}

TEST_F(DuplicataImpressa, AnOutputThatCannotBeWrittenIsReported)
{
    modelo(1);
    QFile::remove(lpt2);
    QFile::remove(lpt1);
    EXPECT_FALSE(ImprimeDuplicataMatricial(1, 1, 40, QString()));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_TRUE(Script::shown()[0].text.startsWith(QStringLiteral("A duplicata não foi impressa na porta LPT1")));
    EXPECT_EQ(Script::shown()[0].icon, platform::ui::Icon::Error);
}

TEST_F(DuplicataImpressa, Refusals)
{
    const QString semImpressora = QStringLiteral("Não foi encontrado nenhuma impressora para este modelo de documento.");
    const QString semEndereco = QStringLiteral("Informe o Endereço de Cobrança do Cliente!");
    struct Caso {
        int modelo;
        const char* preparo;
        QString mensagem;
    } casos[] = {
        {1, "update FIX_MODELO_DUP set NM_IMPRESSORA = '  '", semImpressora},
        {5, "update TAB_NAT_OPERACAO set ID_MODELO_DUP = null where ID_NAT_OPERACAO = 40", semImpressora},
        {1, "update MOV_NF_COMERCIO set ID_END_FATURAMENTO = 999", semEndereco},
        {3, "update CAD_END_PESSOA set ST_COBRANCA = 'N'", semEndereco},
        {4, "update CAD_END_PESSOA set ST_COBRANCA = 'N'", semEndereco},
        {5, "update CAD_END_PESSOA set ST_COBRANCA = 'N'", semEndereco},
        {6, "update CAD_END_PESSOA set ST_COBRANCA = 'N'", semEndereco},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.preparo);
        dados();
        modelo(c.modelo);
        fixtures::sql(QString::fromLatin1(c.preparo));
        fixtures::commit();
        Script::clearShown();
        EXPECT_THROW(ImprimeDuplicataMatricial(c.modelo, 1, 40, QString()), platform::SilentAbort);
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown()[0].text, c.mensagem);
        EXPECT_EQ(Script::shown()[0].icon, platform::ui::Icon::Error);
        EXPECT_TRUE(conteudo(lpt2).isEmpty());
        EXPECT_TRUE(conteudo(lpt1).isEmpty());
    }
}

TEST_F(DuplicataImpressa, WithoutInstructionTheLinesBelowMoveDownOne)
{
    modelo(5);
    EXPECT_TRUE(ImprimeDuplicataMatricial(5, 1, 40, QStringLiteral("1234/1")));
    const QByteArray com = conteudo(lpt2);
    QFile(lpt2).resize(0);
    EXPECT_TRUE(ImprimeDuplicataMatricial(5, 1, 40, QStringLiteral("1234/2")));
    const QByteArray sem = conteudo(lpt2);
    const auto linhaDoNome = [](const QByteArray& b) {
        return b.left(b.indexOf("Jose da Conceicao")).count("\r\n");
    };
    EXPECT_EQ(linhaDoNome(sem), linhaDoNome(com) + 1);
    EXPECT_TRUE(sem.contains("\x1B\x0F\r\n \r\n\x1B" "P\x12\r\n"));
}

}  // namespace
