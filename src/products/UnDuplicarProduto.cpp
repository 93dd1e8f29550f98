/*
 * Copies a product under new codes and a new name. DuplicaProduto first cleans the input, then
 * runs checks that each end the call with a message and the field to focus, and only then writes
 * inside a savepoint and commits. The checks that read the database and the writing share one try
 * block, so a database failure in either reports the general message and returns a result without
 * a key. The writing starts with a stored procedure and then adds the suppliers and the invoice
 * names to the new product.
 */
#include "products/UnDuplicarProduto.h"

#include "platform/core/Decimal.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "products/UnRegrasProduto.h"
#include "shared/MainConnection.h"

#include <QtGlobal>
#include <exception>
#include <tuple>

using platform::db::dec;
using platform::db::exec;
using platform::ui::Icon;

namespace products {

namespace {

const QString kFalha = QStringLiteral("Ocorreu um problema na duplicação do produto. O produto não foi duplicado.");

// A code another product already answers to: an ownerless code row, or a
// product's own internal code or code for invoices (a table the code rows
// lag behind on an old database).
bool codigoEmUso(platform::db::Transaction& tr, const QString& codigo)
{
    // The three lookups bind the same parameter and stop at the first hit. The product being
    // copied is not left out, so keeping its own code counts as in use.
    const platform::db::Params p{{"codigo", codigo}};
    return platform::db::exists(tr, QStringLiteral("select 1 from cad_produto_codigo where id_proprietario is null and cd_produto = :codigo"), p)
           || platform::db::exists(tr, QStringLiteral("select 1 from cad_produto where cd_produto = :codigo"), p)
           || platform::db::exists(tr, QStringLiteral("select 1 from cad_produto where cd_produto_fab = :codigo"), p);
}

ResultadoDuplicacao recusa(const QString& texto, CampoDuplicacao foco)
{
    platform::ui::messageBox(texto, Icon::Warning);
    return {0, foco};
}

}  // namespace

ResultadoDuplicacao DuplicaProduto(int idProdutoOrigem, const DadosDuplicacao& dados)
{
    // Cutting comes before trimming, so leading blanks use up part of the 60 characters. The same
    // cleaned text is checked and written, which keeps the lookups true to what is stored.
    const QString codigo = dados.codigo.left(60).trimmed().toUpper();
    const QString codigoNF = dados.codigoNF.left(60).trimmed().toUpper();
    const QString nome = dados.nome.left(120).trimmed();
    if (codigo.isEmpty())
        return recusa(QStringLiteral("Informe o Código Interno"), CampoDuplicacao::Codigo);
    if (codigoNF.isEmpty())
        return recusa(QStringLiteral("Informe o Código p/ NF"), CampoDuplicacao::CodigoNF);
    if (nome.isEmpty())
        return recusa(QStringLiteral("Informe a Descrição do Produto"), CampoDuplicacao::Nome);

    auto& tr = shared::mainConnection().IBTransaction;
    try {
        if (codigoEmUso(tr, codigo))
            return recusa(QStringLiteral("Este Código Interno já está sendo utilizado por outro Produto. Escolha um outro código"),
                          CampoDuplicacao::Codigo);
        // Both codes are held against existing products only, not against each other, so the copy
        // may carry one code as both.
        if (codigoEmUso(tr, codigoNF))
            return recusa(
                QStringLiteral("Este Código p/ NF já está sendo utilizado por outro Produto. Escolha um outro Código p/ NF."),
                CampoDuplicacao::CodigoNF);
        if (platform::db::exists(tr, QStringLiteral("select 1 from cad_produto where nm_produto = :nome"), {{"nome", nome}}))
            return recusa(QStringLiteral("Este Nome do Produto já está sendo utilizada por outro Produto. Escolha um outro Nome do "
                                         "Produto."),
                          CampoDuplicacao::Nome);
        const auto& foraPadrao = servicosProduto().CodigoForaPadraoNFe;
        const QString padrao = QStringLiteral(
            " do produto está fora dos padrões estabelecidos pela Sefaz para a NF-e. São aceitos apenas letras, números e os "
            "caracteres especiais :.+-/(). Não é permitido espaço em branco.");
        for (auto [texto, rotulo, foco] : {std::tuple{&codigo, "O Código Interno", CampoDuplicacao::Codigo},
                                           std::tuple{&codigoNF, "O Código p/ NF", CampoDuplicacao::CodigoNF}}) {
            // The pattern check is a hook that may be unset; then it is passed over. The first
            // code that fails ends the loop, so one refusal is shown for one field.
            if (foraPadrao && foraPadrao(*texto)) {
                platform::ui::messageBox(QString::fromUtf8(rotulo) + padrao, Icon::Warning);
                platform::ui::messageBox(kFalha, Icon::Error);
                return {0, foco};
            }
        }

        int novo = 0;
        {
            // The inner block ends the savepoint's life before the commit below. release is
            // reached only when each statement in the block went through.
            platform::db::Savepoint ponto(tr);
            novo = int(platform::db::nextKey(tr, QStringLiteral("GEN_CAD_PRODUTO_ID")));
            exec(tr, QStringLiteral("execute procedure DUPLICA_PRODUTO(:anterior, :novo, :codigo, :codigo_nf, :nome)"),
                 {{"anterior", idProdutoOrigem}, {"novo", novo}, {"codigo", codigo}, {"codigo_nf", codigoNF}, {"nome", nome}});

            // The suppliers in the order they were read, each share exact.
            const QString grava = QStringLiteral("insert into tab_produto_fornecedor (id_produto_fornecedor, id_produto, id_fornecedor, "
                                                 "po_participacao) values (:chave, :produto, :fornecedor, :participacao)");
            platform::db::Rows f = platform::db::open(tr, QStringLiteral("select id_fornecedor, po_participacao from tab_produto_fornecedor "
                                                                         "where id_produto = :produto order by id_produto_fornecedor"),
                                                      {{"produto", idProdutoOrigem}});
            // The source rows are read in full before the loop inserts into the same table.
            f.query().fetchAll();
            for (f.query().first(); !f.eof(); f.next()) {
                // A null share stays null in the copy and does not turn into 0.
                const auto parte = f[1];
                exec(tr, grava,
                     {{"chave", platform::db::nextKey(tr, QStringLiteral("GEN_TAB_PRODUTO_FORNECEDOR_ID"))},
                      {"produto", novo},
                      {"fornecedor", f[0].value()},
                      {"participacao", parte.isNull() ? QVariant() : dec(parte.asDecimal())}});
            }

            // Runs after the procedure because the new row must exist. The short name takes the
            // first 29 characters of the new name.
            exec(tr, QStringLiteral("update cad_produto set ds_produto_nf = :nome_nf, nm_produto_reduzido = :reduzido "
                                    "where id_produto = :produto"),
                 {{"nome_nf", nome}, {"reduzido", nome.left(29)}, {"produto", novo}});
            ponto.release();
        }
        tr.commitWork();
        return {novo, CampoDuplicacao::Nenhum};
    } catch (const std::exception& e) {
        // The technical reason goes to the log only; the user sees the general text, and the empty
        // result means key 0 and no field to focus.
        qWarning("DuplicaProduto: %s", e.what());
        platform::ui::messageBox(kFalha, Icon::Error);
        return {};
    }
}

QString SqlProdutoDuplicado(int idProduto)
{
    return QStringLiteral(" select * from cad_produto where id_produto = ") + QString::number(idProduto);
}

}  // namespace products
