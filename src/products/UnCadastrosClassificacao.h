#pragma once

#include <QString>

// The small registers that classify products and services, as their screens
// need them: the statements of the registers that keep a dataset of their
// own, the caption a firm gives its extra product attribute, the product
// group's publication to the sales-force app, the service's code rules and
// the picture code of protective equipment and risk signs.

namespace platform::db {
class DataSet;
class Transaction;
}

namespace products {

// The registers' statements, ordered by name (the base register splits the
// order off and puts its own condition in front of it).
QString SqlGruposIBSCBS();
QString SqlProdutosBase();
QString SqlUnidadesMedida();
// Refuses, before a unit of measure is saved, a code another unit of the
// same kind already holds (the firm's units, positive keys; the taxable
// units, negative ones): the fiscal books list each code once.
void VerificaCodigoUnidadeMedida(platform::db::DataSet& unidade);
QString SqlEspecificacoesAdicionais();
QString SqlTiposServico();
// The lists of the registers' choices (key, then text).
QString SqlListaCentrosCusto();
QString SqlListaTributacaoISSQN();

// The caption of the extra product attribute: the parameter
// DS_ESPECIFICACAO_ADICIONAL, or `padrao` when it is empty.
QString RotuloEspecificacaoAdicional(platform::db::Transaction& tr, const QString& padrao);

// "Atualizar no APP" of a product group: the app switched on (else the
// abort), then the update under the group's app id or the inclusion.
void EnviaGrupoApp(int idGrupo);
// "Excluir no APP": switched on; a group never sent ("Este registro não foi
// cadastrado no APP") or already deleted ("Este registro já foi excluído no
// APP") refused; the delete when there is an app id.
void ExcluiGrupoApp(int idGrupo);

// "Código ISSQN" keeps digits only ("14.01" is "1401").
QString SomenteDigitosISSQN(const QString& texto);

// The label-printer code of a picture already converted to PNG: the
// service's answer, or `anterior` when the conversion fails or the service
// answers "Erro: ..." (the error text is no picture a label could print).
// `erro` receives the failure's text, empty on success.
QString CodigoZPLImagem(const QString& arquivoPng, const QString& anterior, QString* erro);

}  // namespace products

namespace products {
// The service groups (key, name) for the services register's list.
QString SqlListaGruposServico();
// Rebuilds the product list of the user (0: of every user) and gives the
// sentence the dialogs show.
QString AtualizaListaProdutos(int idUsuario, bool forcar);
}  // namespace products

namespace products {
// The suppliers of one product, for its supplier register.
QString SqlFornecedoresDoProduto(int idProduto);
// The people of category supplier (key, search name).
QString SqlListaFornecedores();
}  // namespace products

namespace products {
// The purchase conversion beside "Multiplicador da Qtde": "(" the substitute
// product's unit " / " the product's own unit ")", or "(" own unit ")"
// without a substitute (0).
QString RotuloUnidadeConversao(platform::db::Transaction& tr, int idSubstituto, const QString& unidadePropria);
// The unit of a base product (CAD_PRODUTO_BASE.DS_UNIDADE); empty for none.
QString UnidadeProdutoBase(platform::db::Transaction& tr, int idProdutoBase);
}  // namespace products
