#include "people/UnTabelaPrecoPessoa.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"

namespace people {

void VerificaCriarTabelaPrecoPessoa(int idTabelaPrecoAtual)
{
    if (idTabelaPrecoAtual <= 0)
        return;
    platform::ui::showWarning(
        QStringLiteral("Não permite criar uma nova tabela quando já existe uma tabela vinculada à pessoa"));
    throw platform::SilentAbort{};
}

void IniciaTabelaPrecoPessoa(TdmProdutos& dm, const QString& nmPesquisa)
{
    platform::db::DataSet& tabela = dm.IBQ_Tabela_Preco;
    tabela.close();
    tabela.open();
    tabela.insert();
    tabela.setFieldValue(QStringLiteral("DS_TABELA_PRECO"), nmPesquisa);
}

bool ExcluiTabelaPrecoPessoa(int idPessoa, int idTabelaPreco, platform::db::Database& conexao)
{
    if (!platform::ui::askYesNo(QStringLiteral("Confirma a exclusão desta Tabela de Preços?")))
        return false;
    platform::db::Transaction* transacao = conexao.defaultTransaction();
    platform::db::Savepoint unidade(*transacao);
    const platform::db::Params ids{{QStringLiteral("tabela"), idTabelaPreco}, {QStringLiteral("pessoa"), idPessoa}};
    const bool outraPessoaUsa = platform::db::exists(
        *transacao, QStringLiteral(" select 1 from cad_pessoa where id_tabela_preco = :tabela and id_pessoa <> :pessoa"), ids);
    // The firm's default table is in use like another person's: it stays,
    // so the parameters never point at a table that is gone.
    const bool padraoDaEmpresa = platform::db::exists(
        *transacao, QStringLiteral(" select 1 from tab_parametro where id_tabela_preco = :tabela"), {ids[0]});
    if (outraPessoaUsa || padraoDaEmpresa) {
        platform::db::exec(*transacao, QStringLiteral(" update cad_pessoa set id_tabela_preco = null where id_pessoa = :pessoa"),
                           {ids[1]});
    } else {
        const platform::db::Params tabela{ids[0]};
        platform::db::exec(*transacao,
                           QStringLiteral(" update cad_pessoa set id_tabela_preco = null where id_tabela_preco = :tabela"), tabela);
        // The table's prices go with it: none may point to a table that is gone.
        platform::db::exec(*transacao, QStringLiteral(" delete from tab_preco_tabela where id_tabela_preco = :tabela"), tabela);
        platform::db::exec(*transacao, QStringLiteral(" delete from tab_tabela_preco where id_tabela_preco = :tabela"), tabela);
    }
    unidade.release();
    transacao->commitWork();
    return true;
}

}  // namespace people
