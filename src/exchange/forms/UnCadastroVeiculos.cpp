#include "exchange/forms/UnCadastroVeiculos.h"

#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableView>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

// The plate: letters and digits only, shown and kept in capitals.
class ValidadorPlaca : public QRegularExpressionValidator {
public:
    explicit ValidadorPlaca(QObject* parent)
        : QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,7}")), parent)
    {
    }
    void fixup(QString& texto) const override { texto = texto.toUpper(); }
    State validate(QString& texto, int& pos) const override
    {
        texto = texto.toUpper();
        return QRegularExpressionValidator::validate(texto, pos);
    }
};

QLineEdit* editVeiculo(const char* nome, int tamanho)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(tamanho);
    return e;
}

void abrePessoas(int id)
{
    TfrmMenuPrincipal* menu = frmMenuPrincipal();
    if (!menu || !shell::formFactory(QStringLiteral("TfrmCadastroPessoas"))) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    if (id != 0)
        menu->AbreRegistro(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa"), id, false);
    else
        menu->AbreTelaRegistrada(QStringLiteral("TfrmCadastroPessoas"));
}

}  // namespace

TfrmCadastroVeiculoBase::TfrmCadastroVeiculoBase(QWidget* parent, const char* nome, const QString& titulo) : TfrmCadastroPadrao(parent)
{
    setObjectName(QLatin1String(nome));
    setWindowTitle(titulo);
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);
    ficha_ = new QWidget;
    ficha_->setObjectName(QStringLiteral("TabSheet1"));
    form_ = new QFormLayout(ficha_);
    DBEdit1 = editVeiculo("DBEdit1", 7);
    DBEdit1->setValidator(new ValidadorPlaca(DBEdit1));
    DBEdit2 = editVeiculo("DBEdit2", 12);
    form_->addRow(QStringLiteral("Placa"), DBEdit1);
    form_->addRow(QStringLiteral("Tara em KG"), DBEdit2);
    binder_->bind(DBEdit1, QStringLiteral("DS_PLACA_VEICULO"));
    binder_->bind(DBEdit2, QStringLiteral("VL_TARA_VEICULO"));
}

QComboBox* TfrmCadastroVeiculoBase::combo(const char* nome, const char* campo, const QString& rotulo)
{
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(nome));
    c->setMinimumContentsLength(36);
    form_->addRow(rotulo, c);
    binder_->bind(c, QLatin1String(campo));
    return c;
}

void TfrmCadastroVeiculoBase::botoesPessoa(QPushButton*& pesquisa, QPushButton*& inclui, QPushButton*& consulta, const char* campo,
                                           const QString& tipoPesquisa, const QString& quem, QComboBox* lista, const char* nomes[3])
{
    pesquisa = new QPushButton(QStringLiteral("Pesquisar ") + quem);
    inclui = new QPushButton(QStringLiteral("Incluir um novo ") + quem);
    consulta = new QPushButton(QStringLiteral("Consultar ") + quem);
    QPushButton* botoes[] = {pesquisa, inclui, consulta};
    auto* linha = new QHBoxLayout;
    linha->addWidget(lista, 1);
    for (int i = 0; i < 3; ++i) {
        botoes[i]->setObjectName(QLatin1String(nomes[i]));
        linha->addWidget(botoes[i]);
    }
    const QString campoTexto = QLatin1String(campo);
    connect(pesquisa, &QPushButton::clicked, this, [this, campo, tipoPesquisa] {
        shell::runGuarded([&] { escolhePessoa(campo, tipoPesquisa); });
    });
    connect(inclui, &QPushButton::clicked, this, [] { shell::runGuarded([] { abrePessoas(0); }); });
    connect(consulta, &QPushButton::clicked, this, [this, campoTexto] {
        shell::runGuarded([&] {
            DataSet* ds = dsPadrao->dataSet();
            const int id = ds && ds->active() ? ds->fieldByName(campoTexto).asInteger() : 0;
            if (id != 0)
                abrePessoas(id);
        });
    });
    form_->addRow(lista->property("rotulo").toString(), linha);
}

void TfrmCadastroVeiculoBase::montaFim()
{
    pc->addTab(ficha_, QStringLiteral("Ficha"));
    DBGrid1 = montaTabela();
    resize(760, 330);
}

void TfrmCadastroVeiculoBase::escolhePessoa(const char* campo, const QString& tipoPesquisa)
{
    const int id = SelecionaPessoa(tipoPesquisa);
    DataSet* ds = dsPadrao->dataSet();
    if (id == 0 || !ds || !ds->active())
        return;
    if (ds->state() == DataSetState::Browse)
        ds->edit();
    ds->setFieldValue(QLatin1String(campo), id);
    binder_->refresh();
}

void TfrmCadastroVeiculoBase::FormShow()
{
    NomeDataSet = dadosCadastro();
    carregaListas();
    TfrmCadastroPadrao::FormShow();
    if (permissaoAcesso())
        binder_->refresh();
}

void TfrmCadastroVeiculoBase::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    // A person or option registered meanwhile is offered.
    carregaListas();
    binder_->refresh();
}

void TfrmCadastroVeiculoBase::carregaListas()
{
    data::forms::encheListaLookUp(lkTipoCarroceria, QStringLiteral("IBQ_Tipo_Carroceria"));
    data::forms::encheListaLookUp(lkEstado, QStringLiteral("IBQ_EstadoMDFe"));
    data::forms::encheListaLookUp(lkProprietario, QStringLiteral("IBQ_Proprietario"), QStringLiteral("<Nenhum>"));
    data::forms::encheListaLookUp(lkTipoProprietario, QStringLiteral("IBQ_Tipo_Proprietario"));
}

TfrmCadastroVeiculo::TfrmCadastroVeiculo(QWidget* parent) : TfrmCadastroVeiculoBase(parent, "frmCadastroVeiculo", QStringLiteral("Veículos"))
{
    lkTipoRodado = combo("lkTipoRodado", "ID_TIPO_RODADO", QStringLiteral("Tipo de Rodado"));
    lkTipoCarroceria = combo("lkTipoCarroceria", "ID_TIPO_CARROCERIA", QStringLiteral("Tipo de Carroceria"));
    lkEstado = combo("lkEstado", "SG_ESTADO_LICENCIADO", QStringLiteral("UF do Veículo"));
    lkCondutor = new QComboBox;
    lkCondutor->setObjectName(QStringLiteral("lkCondutor"));
    lkCondutor->setMinimumContentsLength(30);
    lkCondutor->setProperty("rotulo", QStringLiteral("Condutor"));
    binder_->bind(lkCondutor, QStringLiteral("ID_CONDUTOR"));
    const char* condutor[3] = {"btnPesquisaCondutor", "btnIncluirCondutor", "btnConsultarCondutor"};
    botoesPessoa(btnPesquisaCondutor, btnIncluirCondutor, btnConsultarCondutor, "ID_CONDUTOR", QStringLiteral("M"),
                 QStringLiteral("Condutor"), lkCondutor, condutor);
    lkProprietario = new QComboBox;
    lkProprietario->setObjectName(QStringLiteral("lkProprietario"));
    lkProprietario->setMinimumContentsLength(30);
    lkProprietario->setProperty("rotulo", QStringLiteral("Proprietário"));
    binder_->bind(lkProprietario, QStringLiteral("ID_PROPRIETARIO"));
    const char* dono[3] = {"BitBtn1", "BitBtn2", "BitBtn3"};
    botoesPessoa(BitBtn1, BitBtn2, BitBtn3, "ID_PROPRIETARIO", QStringLiteral("PR"), QStringLiteral("Proprietário"), lkProprietario,
                 dono);
    lkTipoProprietario = combo("lkTipoProprietario", "ID_TP_PROPRIETARIO", QStringLiteral("Tipo de Proprietário"));
    montaFim();
}

void TfrmCadastroVeiculo::carregaListas()
{
    TfrmCadastroVeiculoBase::carregaListas();
    data::forms::encheListaLookUp(lkTipoRodado, QStringLiteral("IBQ_Tipo_Rodado"));
    data::forms::encheListaLookUp(lkCondutor, QStringLiteral("IBQ_Motorista"), QStringLiteral("<Nenhum>"));
}

DataSet* TfrmCadastroVeiculo::dadosCadastro() const { return dmProdutos ? &dmProdutos->IBQ_CAD_VEICULO : nullptr; }

TfrmCadastroVeiculoReboque::TfrmCadastroVeiculoReboque(QWidget* parent)
    : TfrmCadastroVeiculoBase(parent, "frmCadastroVeiculoReboque", QStringLiteral("Reboques"))
{
    DBEdit3 = editVeiculo("DBEdit3", 12);
    form_->addRow(QStringLiteral("Capacidade em KG"), DBEdit3);
    binder_->bind(DBEdit3, QStringLiteral("VL_CAPACIDADE_VEIC"));
    lkTipoCarroceria = combo("lkTipoCarroceria", "ID_TIPO_CARROCERIA", QStringLiteral("Tipo de Carroceria"));
    lkEstado = combo("lkEstado", "SG_ESTADO_LICENCIADO", QStringLiteral("UF do Veículo"));
    lkProprietario = new QComboBox;
    lkProprietario->setObjectName(QStringLiteral("lkProprietario"));
    lkProprietario->setMinimumContentsLength(30);
    lkProprietario->setProperty("rotulo", QStringLiteral("Proprietário"));
    binder_->bind(lkProprietario, QStringLiteral("ID_PROPRIETARIO"));
    const char* dono[3] = {"BitBtn1", "BitBtn2", "BitBtn3"};
    botoesPessoa(BitBtn1, BitBtn2, BitBtn3, "ID_PROPRIETARIO", QStringLiteral("PR"), QStringLiteral("Proprietário"), lkProprietario,
                 dono);
    lkTipoProprietario = combo("lkTipoProprietario", "ID_TP_PROPRIETARIO", QStringLiteral("Tipo de Proprietário"));
    montaFim();
}

DataSet* TfrmCadastroVeiculoReboque::dadosCadastro() const { return dmProdutos ? &dmProdutos->IBQ_CAD_VEICULO_REBOQUE : nullptr; }

namespace exchange::forms {

void installCadastroVeiculos()
{
    shell::registerForm(QStringLiteral("TfrmCadastroVeiculo"), [](QWidget* parent) -> QWidget* { return new TfrmCadastroVeiculo(parent); });
    shell::registerForm(QStringLiteral("TfrmCadastroVeiculoReboque"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroVeiculoReboque(parent); });
}

}  // namespace exchange::forms
