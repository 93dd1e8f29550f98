#include "shell/UnErroSistema.h"
#include "ErroSistemaFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST_F(ErroSistemaTest, ClassifiesTheEngineAndFrameworkTexts)
{
    struct Row {
        const char* name;
        QString message;
        Kind kind;
        QString mensagem;  // empty: the message stays as it came
        QString solucao;   // empty: the design text stays
        bool mostrarTodos = false;
    };
    const QString obrigatorioNome = QStringLiteral("Para continuar, por favor, preencha o campo Nome. Ele é essencial para o cadastro.");
    const Row rows[] = {
        {"lock_conflict", lockConflictText(), Kind::Expected,
         QStringLiteral("Não foi possível salvar suas alterações porque outra pessoa já está editando este mesmo registro."),
         QStringLiteral("Aguarde alguns instantes e tente novamente.")},
        {"lock_conflict_upper_case", QStringLiteral("LOCK CONFLICT ON NO WAIT TRANSACTION"), Kind::Expected,
         QStringLiteral("Não foi possível salvar suas alterações porque outra pessoa já está editando este mesmo registro."),
         QStringLiteral("Aguarde alguns instantes e tente novamente.")},
        {"dataset_not_in_edit", QStringLiteral("Dataset not in edit or insert mode"), Kind::Expected,
         QStringLiteral("Algo Inesperado Aconteceu. Não foi possível concluir sua ação agora."),
         QStringLiteral("Feche esta tela e repita a operação.")},
        {"primary_key_of_states", engineText("insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'Outro', 2)"), Kind::Expected,
         QStringLiteral("A sigla que você inseriu já está sendo utilizada por outro estado no cadastro."),
         QStringLiteral("Verifique a informação e tente novamente com uma sigla diferente.")},
        // Several workstations saving at once: explained, the program goes on.
        {"primary_key_of_another_table", engineText("insert into T_ERRO_ITEM values (1, 'Outro', 1)"), Kind::Expected,
         kChaveDuplicada + QStringLiteral(" (tabela T_ERRO_ITEM)."), kSolucaoChaveDuplicada},
        {"primary_key_without_the_key_line", QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"PK_X\" on table \"X\""),
         Kind::Expected, kChaveDuplicada + QLatin1Char('.'), kSolucaoChaveDuplicada},
        {"row_changed_by_another_workstation", kRegistroAlterado, Kind::Expected, kRegistroAlterado, kSolucaoRegistroAlterado},
        {"lock_time_out_of_a_wait", QStringLiteral("lock time-out on wait transaction"), Kind::Expected,
         QStringLiteral("Não foi possível salvar suas alterações porque outra pessoa já está editando este mesmo registro."),
         QStringLiteral("Aguarde alguns instantes e tente novamente.")},
        {"primary_key_capital_v_is_not_recognised",
         QStringLiteral("Violation of PRIMARY or UNIQUE KEY constraint \"X\" on table \"TAB_ESTADO\""), Kind::Unclassified, {}, {}},
        {"empty_search", engineText("select * from T_ERRO_ITEM where ID = "), Kind::Expected,
         QStringLiteral("O campo de busca está vazio."),
         QStringLiteral("Para pesquisar, por favor, digite o que você procura no campo de busca.")},
        {"empty_search_before_the_order", engineText("select * from T_ERRO_ITEM where ID = order by ID"), Kind::Expected,
         QStringLiteral("O campo de busca está vazio."),
         QStringLiteral("Para pesquisar, por favor, digite o que você procura no campo de busca.")},
        {"update_conflict_of_a_waiting_transaction", QStringLiteral("deadlock\nupdate conflicts with concurrent update"),
         Kind::Expected,
         QStringLiteral("Não foi possível salvar suas alterações porque outra pessoa já está editando este mesmo registro."),
         QStringLiteral("Aguarde alguns instantes e tente novamente.")},
        {"unknown_column_is_reported", engineText("select NAO_EXISTE from T_ERRO_ITEM"), Kind::Unclassified, {}, {}},
        {"required_field_of_the_framework", QStringLiteral("Field 'Nome' must have a value"), Kind::Expected,
         QStringLiteral("O campo Nome é obrigatório."), obrigatorioNome},
        {"required_field_in_portuguese", QStringLiteral("O campo 'Nome' deve ter um valor"), Kind::Expected,
         QStringLiteral("O campo Nome é obrigatório."), obrigatorioNome},
        {"not_null_column", engineText("insert into T_ERRO_ITEM (ID) values (3)"), Kind::Expected,
         QStringLiteral("O Campo NM_ITEM é obrigatório."),
         QStringLiteral("Para continuar, por favor, preencha o campo NM_ITEM. Ele é essencial para o cadastro.")},
        {"not_null_column_old_text", QStringLiteral("validation error for column NM_PESSOA, value \"*** null ***\""), Kind::Expected,
         QStringLiteral("O Campo NM_PESSOA é obrigatório."),
         QStringLiteral("Para continuar, por favor, preencha o campo NM_PESSOA. Ele é essencial para o cadastro.")},
        {"foreign_key_on_delete", engineText("delete from T_ERRO_GRUPO where ID = 1"), Kind::Expected,
         QStringLiteral("Não é possível excluir este item."),
         QStringLiteral("Este registro não pode ser excluído porque está sendo usado na tabela de T_ERRO_ITEM"), true},
        // A save naming a row that does not exist is no delete.
        {"foreign_key_on_insert", engineText("insert into T_ERRO_ITEM values (9, 'Lapis', 99)"), Kind::Expected,
         QStringLiteral("Não é possível gravar: o registro aponta para um item que não existe."),
         QStringLiteral("Os dados digitados continuam na tela. Confira os códigos informados (tabela T_ERRO_ITEM) e clique em "
                        "Salvar novamente.")},
        {"foreign_key_on_update", engineText("update T_ERRO_ITEM set ID_GRUPO = 99 where ID = 1"), Kind::Expected,
         QStringLiteral("Não é possível gravar: o registro aponta para um item que não existe."),
         QStringLiteral("Os dados digitados continuam na tela. Confira os códigos informados (tabela T_ERRO_ITEM) e clique em "
                        "Salvar novamente.")},
        {"foreign_key_without_the_engines_detail", QStringLiteral("violation of FOREIGN KEY constraint \"FK_X\" on table \"X\""),
         Kind::Expected, QStringLiteral("Não é possível excluir este item."),
         QStringLiteral("Este registro não pode ser excluído porque está sendo usado na tabela de X"), true},
        // A register's own unique value: its own refusal.
        {"group_name_taken", engineText("insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (777, 'ADMINISTRADORES')"),
         Kind::Expected, QStringLiteral("Este nome de grupo já existe"),
         QStringLiteral("Para continuar, por favor, informe um outro nome ou cancele esta operação.")},
        {"duplicate_in_a_known_index", engineText("insert into T_ERRO_ITEM values (2, 'Caneta', 1)"), Kind::Expected,
         QStringLiteral("NOME DO ITEM") + kJaExiste,
         QStringLiteral("Para continuar, por favor, informe um outro nome ou cancele esta operação")},
        {"duplicate_in_an_unknown_index",
         QStringLiteral("attempt to store duplicate value (visible to active transactions) in unique index \"NAO_EXISTE_UNQ1\""),
         Kind::Expected, kChaveDuplicada + QLatin1Char('.'), kSolucaoChaveDuplicada},
        {"null_segment_of_a_two_field_key", QStringLiteral("null segment of UNIQUE KEY \"SERIE_NOTA_UNQ1\""), Kind::Expected,
         QStringLiteral("CD_SERIE, NO_NOTA") + kJaExiste,
         QStringLiteral("Para continuar, por favor, informe um outro nome ou cancele esta operação.")},
        {"index_name_with_a_quote_is_only_data", QStringLiteral("null segment of UNIQUE KEY \"X' or '1'='1\""),
         Kind::Unclassified, {}, {}},
        {"access_violation", QStringLiteral("Access violation at address 0040A1B2 in module 'x'. Read of address 00000000"),
         Kind::Restart, kRestart, kRelatorio},
        {"error_reading_data", QStringLiteral("Error reading data from the connection."), Kind::Restart, kRestart, kRelatorio},
        {"error_writing_data", QStringLiteral("Error writing data to the connection."), Kind::Restart, kRestart, kRelatorio},
        {"attempt_to_get_information",
         QStringLiteral("Attempt to get information about an unprepared dynamic SQL statement."), Kind::Restart, kRestart, kRelatorio},
        {"anything_else", QStringLiteral("Something nobody expected"), Kind::Unclassified, {}, {}},
    };

    auto& c = shared::mainConnection();
    Query indices(&c.IBDezeridi, &c.IBTransaction);
    const shell::IndexLookup lookup = shell::databaseIndexLookup(indices);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SCOPED_TRACE(row.message.toStdString());
        ASSERT_FALSE(row.message.isEmpty()) << "the statement did not fail";
        const shell::ErrorClassification r = shell::ClassificaErro(row.message, lookup);
        EXPECT_EQ(r.tratado, row.kind == Kind::Expected);
        EXPECT_EQ(r.encerrar, row.kind == Kind::Restart);
        EXPECT_EQ(r.mensagem, row.mensagem.isEmpty() ? row.message : row.mensagem);
        EXPECT_EQ(r.solucao, row.solucao);
        EXPECT_EQ(r.mostrarTodos, row.mostrarTodos);
    }
}

TEST(ErroSistemaTextos, RetornaTextoEntreAspas)
{
    struct Row {
        const char* name;
        const char* texto;
        const char* esperado;
    } rows[] = {
        {"two_apostrophes", "Field 'Nome' must have a value", "Nome"},
        {"takes_the_first_pair", "a 'b' c 'd'", "b"},
        {"one_apostrophe", "Field 'Nome must", ""},
        {"none", "sem aspas", ""},
        {"empty_between", "''", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shell::RetornaTextoEntreAspas(QString::fromUtf8(row.texto)), QString::fromUtf8(row.esperado));
    }
}

TEST(ErroSistemaTextos, TheReportIsNotSentUntilSendingIsConfigured)
{
    shell::ErrorReportSettings& s = shell::errorReportSettings();
    EXPECT_FALSE(s.configured()) << "nothing is compiled in";
    EXPECT_EQ(shell::sendErrorReport(QStringLiteral("assunto"), QStringLiteral("corpo")), shell::ErrorReportResult::NotSent);
}

TEST(ErroSistemaTextos, TheWarningsLogIsAppendedAndStartsWithItsHeader)
{
    const QString folder = testsupport::workFolder(QStringLiteral("avisos"));
    const QString path = shell::warningsLogPath(folder);
    ASSERT_TRUE(shell::appendWarningsLog(folder, QStringLiteral("primeira")));
    ASSERT_TRUE(shell::appendWarningsLog(folder, QStringLiteral("segunda\r\ncom quebra")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QStringLiteral("Arquivo de log contendo as informações dos Avisos do Sistema\n \nLOG de Avisos: \nprimeira\n"
                             "segunda  com quebra\n"));
    EXPECT_FALSE(shell::appendWarningsLog(QString(), QStringLiteral("sem pasta")));
}

}  // namespace
