#include "people/UnTabelaPrecoPessoa.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"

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
    platform::db::Query q(&conexao, transacao);
    const QString tabela = QString::number(idTabelaPreco);
    const QString pessoa = QString::number(idPessoa);
    q.setSql(QStringLiteral(" select count(*) from cad_pessoa where id_tabela_preco = ") + tabela
             + QStringLiteral(" and id_pessoa <> ") + pessoa);
    q.open();
    const bool outraPessoaUsa = q.field(0).asInteger() > 0;
    q.close();
    if (outraPessoaUsa) {
        q.setSql(QStringLiteral(" update cad_pessoa set id_tabela_preco = null where id_pessoa = ") + pessoa);
        q.exec();
    } else {
        q.setSql(QStringLiteral(" update cad_pessoa set id_tabela_preco = null where id_tabela_preco = ") + tabela);
        q.exec();
        // The table's prices go with it: none may point to a table that is gone.
        q.setSql(QStringLiteral(" delete from tab_preco_tabela where id_tabela_preco = ") + tabela);
        q.exec();
        q.setSql(QStringLiteral(" delete from tab_tabela_preco where id_tabela_preco = ") + tabela);
        q.exec();
    }
    unidade.release();
    transacao->commitRetaining();
    return true;
}

}  // namespace people
