#include "LeituraPlanilhaCsv.h"
#include "people/UnPlanilhaPersonalizada.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include "platform/core/Abort.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

using Grupos = people::GruposPersonalizada;

// ALFA (legal): contacts C1 and C2, addresses in Campinas (own, "O"),
// Jundiaí and Campinas again; BRUNO (natural): no contact, one address.
class PlanilhaPersonalizada : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (100, 'Campinas', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (101, 'Jundiaí', 'SP')",
            "update or insert into TAB_PARAMETRO (ID_PARAMETRO, NM_AVALIACAO_2) values (1, 'Fidelidade') matching (ID_PARAMETRO)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, DT_CADASTRO, ST_ATIVO_INATIVO,"
            " ST_SELECIONADO, VL_DOCUMENTO) values (1, '007', 'Alfa Ltda', 'ALFA', 'J', '2024-03-15', 'S', 'N', 0)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, ST_ATIVO_INATIVO, ST_SELECIONADO,"
            " ID_ESTADO_CIVIL) values (2, 'F1', 'Bruno Costa', 'BRUNO', 'F', 'N', 'S', 1)",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ID_TP_CONTATO)"
            " values (1, 1, 'C1', '111', (select min(ID_TP_CONTATO) from FIX_TP_CONTATO))",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE) values (2, 1, 'C2', '222')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, TP_IMOVEL)"
            " values (1, 1, '13010000', 100, 'Rua Um', 'O')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO) values (2, 1, '13200000', 101, 'Rua Dois')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO) values (3, 1, '13010001', 100, 'Rua Três')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO) values (4, 2, '13010002', 100, 'Rua Bruno')",
        });
        shared::mainConnection().IBTransaction.commit();
        Script::install();
    }
    static void TearDownTestSuite()
    {
        Script::uninstall();
        DatabaseSuite::TearDownTestSuite();
    }
    QList<QStringList> gera(const Grupos& grupos)
    {
        const QString pasta = testsupport::workFolder(QStringLiteral("planilha-personalizada-") + QString::fromLatin1(
                                                          ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        const QString caminho = pasta + QStringLiteral("/p.xlsx");
        EXPECT_EQ(people::GeraPlanilhaPersonalizada(shared::mainConnection().IBT_Gen, caminho, {true, false}, grupos), 2);
        return testsupport::leCsvPlanilha(caminho, pasta);
    }
    // The non-empty cells of a row, as "column:value" (1-based columns).
    static QStringList preenchidas(const QStringList& linha)
    {
        QStringList out;
        for (int c = 0; c < linha.size(); ++c)
            if (!linha[c].isEmpty())
                out << QStringLiteral("%1:%2").arg(c + 1).arg(linha[c]);
        return out;
    }
};

TEST_F(PlanilhaPersonalizada, NoGroupGivesTheFixedColumns)
{
    const QList<QStringList> linhas = gera(Grupos{});
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], (QStringList{"Tipo Pessoa", "Nome Completo / Razão Social", "Nome Reduzido / Fantasia", "Código",
                                      "Data Cadastro", "Situação", "Ativa", "Selecionada"}));
    EXPECT_EQ(linhas[1], (QStringList{"Jurídica", "Alfa Ltda", "ALFA", "007", "15/03/2024", "", "S", "N"}));
    EXPECT_EQ(linhas[2], (QStringList{"Física", "Bruno Costa", "BRUNO", "F1", "", "", "N", "S"}));
}

// A workbook left open in the spreadsheet program (its lock file beside it)
// cannot be created again: the message says to close it, and the file
// stays as it was.
TEST_F(PlanilhaPersonalizada, AnOpenWorkbookIsRefusedWithTheCloseItMessage)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("planilha-personalizada-aberta"));
    const QString caminho = pasta + QStringLiteral("/p.xlsx");
    people::GeraPlanilhaPersonalizada(shared::mainConnection().IBT_Gen, caminho, {true, false}, Grupos{});
    QFile trava(pasta + QStringLiteral("/.~lock.p.xlsx#"));
    ASSERT_TRUE(trava.open(QIODevice::WriteOnly));
    trava.close();
    const QDateTime antes = QFileInfo(caminho).lastModified();
    Script::clearShown();
    EXPECT_THROW(people::GeraPlanilhaPersonalizada(shared::mainConnection().IBT_Gen, caminho, {true, false}, Grupos{}),
                 platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("O sistema não conseguiu criar o arquivo indicado. Caso este "
                                                                      "arquivo já esteja aberto, precisa ser fechado.")))
        << Script::shown().back().text.toStdString();
    EXPECT_EQ(QFileInfo(caminho).lastModified(), antes);
    QFile::remove(trava.fileName());
}

TEST_F(PlanilhaPersonalizada, ContactsAndAddressesSideBySide)
{
    Grupos grupos{};
    grupos[people::GrupoContatos] = grupos[people::GrupoEnderecos] = true;
    const QList<QStringList> linhas = gera(grupos);
    ASSERT_EQ(linhas.size(), 5) << "three rows for ALFA, one for BRUNO";
    EXPECT_EQ(linhas[0].size(), 48);
    EXPECT_EQ(linhas[0][8], "Nome Contato");
    EXPECT_EQ(linhas[0][31], "Endereço");
    const QStringList fixas{"1:Jurídica", "2:Alfa Ltda", "3:ALFA", "4:007", "5:15/03/2024", "7:S", "8:N"};
    EXPECT_EQ(preenchidas(linhas[1]), (fixas + QStringList{"9:C1", "10:111", "15:Proprietário / Sócio", "32:Rua Um", "36:Campinas", "37:SP", "38:13010-000",
                                                          "48:Outros"}));
    EXPECT_EQ(preenchidas(linhas[2]), (fixas + QStringList{"9:C2", "10:222", "32:Rua Dois", "36:Jundiaí", "37:SP", "38:13200-000"}));
    EXPECT_EQ(preenchidas(linhas[3]), (fixas + QStringList{"32:Rua Três", "36:Campinas", "37:SP", "38:13010-001"}));
    EXPECT_EQ(preenchidas(linhas[4]), (QStringList{"1:Física", "2:Bruno Costa", "3:BRUNO", "4:F1", "7:N", "8:S", "32:Rua Bruno",
                                                   "36:Campinas", "37:SP", "38:13010-002"}))
        << "no contact: the addresses still start at column 32";
}

TEST_F(PlanilhaPersonalizada, EveryGroup)
{
    Grupos grupos;
    grupos.fill(true);
    const QList<QStringList> linhas = gera(grupos);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas[0].size(), 132);
    EXPECT_EQ(linhas[0][128], "Avaliação 1");
    EXPECT_EQ(linhas[0][129], "Fidelidade");
    EXPECT_EQ(linhas[0][131], "Potencial de Venda");
    EXPECT_EQ(linhas[0][127], "Valor Documento");
    EXPECT_EQ(linhas[1][127], "") << "vl_documento 0 stays empty";

    // The names of the contact's kind and of the marital status, from their lists.
    const int tipoContato = int(linhas[0].indexOf(QStringLiteral("Tipo de Contato")));
    const int estadoCivil = int(linhas[0].indexOf(QStringLiteral("Estado Civil")));
    ASSERT_GE(tipoContato, 0);
    ASSERT_GE(estadoCivil, 0);
    const QString tipo = testsupport::readValue(
        QStringLiteral("select DS_TP_CONTATO from FIX_TP_CONTATO where ID_TP_CONTATO = (select min(ID_TP_CONTATO) from FIX_TP_CONTATO)"));
    ASSERT_FALSE(tipo.isEmpty());
    EXPECT_EQ(linhas[1][tipoContato], tipo) << "ALFA's contact C1";
    EXPECT_EQ(linhas[2][tipoContato], "") << "C2 has no kind";
    EXPECT_EQ(linhas.last()[estadoCivil], QStringLiteral("Solteiro(a)")) << "BRUNO";
    EXPECT_EQ(linhas[1][estadoCivil], "");
}

}  // namespace
