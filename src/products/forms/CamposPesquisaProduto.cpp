#include "products/forms/CamposPesquisaProduto.h"


#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QValidator>

namespace products::forms {

namespace {

// Must stay the first entry wherever a list is filled, because chave treats index 0 as no filter.
const QString kTodos = QStringLiteral("<TODOS>");

// Capitals as the user types.
class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    // Changes the text in place and accepts it, so typing is converted and not refused.
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

// Gives the key of the chosen entry, or nothing when no filter applies; index -1, a list with no
// selection, also gives nothing.
std::optional<int> chave(const QComboBox* combo)
{
    // Filled only while the shown text is not "<TODOS>".
    if (combo->currentIndex() <= 0 || combo->currentText() == kTodos)
        return std::nullopt;
    return combo->currentData().toInt();
}

}  // namespace

CriteriosPesquisaProduto CamposPesquisaProduto::criterios() const
{
    CriteriosPesquisaProduto c;
    c.partesNome = mePalavraChave->text();
    c.inicioNome = meProduto->text();
    c.codigo = meCodigo->text();
    c.inicioCodigo = meCodigoInterno->text();
    c.codigoFabricante = meCodigoFabricante->text();
    c.numeroRegistro = mskNumeroRegistro->text();
    c.idFabrica = chave(cbFabricante);
    c.idTpProduto = chave(cbTipoProduto);
    c.idGrProduto = chave(cbGrupoProduto);
    c.idAtividade = chave(cbAplicacaoProduto);
    // Despite the member's name, a checked box limits the search to products available for sale,
    // as its label says.
    c.apenasDisponivelVenda = ckbProdutoInativo->isChecked();
    c.apenasDisponivelCompra = ckbDispCompra->isChecked();
    return c;
}

void CamposPesquisaProduto::limpa()
{
    for (QLineEdit* e : {mePalavraChave, meProduto, meCodigo, meCodigoInterno, meCodigoFabricante, mskNumeroRegistro})
        e->clear();
    ckbProdutoInativo->setChecked(false);
    ckbDispCompra->setChecked(false);
    for (QComboBox* c : {cbFabricante, cbTipoProduto, cbGrupoProduto, cbAplicacaoProduto})
        c->setCurrentIndex(0);
}

// The widgets are created as children of `dono`, which deletes them. The returned object holds
// plain pointers, so it must not be used after `dono` is gone.
CamposPesquisaProduto criaCamposPesquisaProduto(QWidget* dono, QFormLayout* layout, const QString& rotuloCodigoNF,
                                                const QString& rotuloCodigo, const QString& nomeCaixaCompra)
{
    CamposPesquisaProduto c;
    auto edit = [&](const char* nome, const QString& rotulo, bool maiusculas, int maximo) {
        auto* e = new QLineEdit(dono);
        e->setObjectName(QLatin1String(nome));
        if (maiusculas)
            e->setValidator(new Maiusculas(e));
        // A maximum of 0 means no limit of its own: the field keeps Qt's default length.
        if (maximo > 0)
            e->setMaxLength(maximo);
        layout->addRow(rotulo, e);
        return e;
    };
    auto lista = [&](const char* nome, const QString& rotulo) {
        auto* combo = new QComboBox(dono);
        combo->setObjectName(QLatin1String(nome));
        combo->addItem(kTodos);
        layout->addRow(rotulo, combo);
        return combo;
    };
    c.mePalavraChave = edit("mePalavraChave", QStringLiteral("Partes do Nome:"), false, 0);
    c.meProduto = edit("meProduto", QStringLiteral("Início do Nome:"), false, 0);
    c.meCodigo = edit("meCodigo", rotuloCodigo, true, 13);
    c.meCodigoInterno = edit("meCodigoInterno", QStringLiteral("Início do Código:"), true, 13);
    c.meCodigoFabricante = edit("meCodigoFabricante", rotuloCodigoNF, true, 0);
    c.mskNumeroRegistro = edit("mskNumeroRegistro", QStringLiteral("Nº Registro:"), true, 0);
    c.cbFabricante = lista("cbFabricante", QStringLiteral("Fabricante:"));
    c.cbTipoProduto = lista("cbTipoProduto", QStringLiteral("Tipo de Produto:"));
    c.cbGrupoProduto = lista("cbGrupoProduto", QStringLiteral("Grupo de Produto:"));
    c.cbAplicacaoProduto = lista("cbAplicacaoProduto", QStringLiteral("Aplicação do Produto:"));
    c.ckbProdutoInativo = new QCheckBox(QStringLiteral("Apenas produtos disponíveis para venda"), dono);
    c.ckbProdutoInativo->setObjectName(QStringLiteral("ckbProdutoInativo"));
    c.ckbDispCompra = new QCheckBox(QStringLiteral("Apenas produtos disponíveis para compra"), dono);
    c.ckbDispCompra->setObjectName(nomeCaixaCompra);
    layout->addRow(c.ckbProdutoInativo);
    layout->addRow(c.ckbDispCompra);
    return c;
}

// Refills a list without losing the user's choice. The choice is remembered by key, not position:
// if key 7 moves from index 3 to 5, index 5 is selected.
void preencheLista(QComboBox* combo, const products::OpcoesPesquisa& opcoes)
{
    // Must be read before clear(), which drops the items and their keys.
    const QVariant escolhida = combo->currentIndex() > 0 ? combo->currentData() : QVariant();
    combo->clear();
    combo->addItem(kTodos);
    for (const products::OpcaoPesquisa& o : opcoes)
        combo->addItem(o.texto, o.chave);
    const int indice = escolhida.isValid() ? combo->findData(escolhida) : -1;
    combo->setCurrentIndex(indice > 0 ? indice : 0);
}

}  // namespace products::forms
