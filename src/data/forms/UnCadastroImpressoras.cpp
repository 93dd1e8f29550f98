#include "data/forms/UnCadastroImpressoras.h"

#include "data/UnDmDezeridi.h"
#include "data/UnModelosDocumento.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Layouts.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

using platform::db::DataSet;

namespace {

// The grid's columns, in their order, under their own titles (the fields'
// labels stay those of the dataset's checks).
struct ColunaGrade {
    const char* campo;
    const char* titulo;
};
using ColunasGrade = std::vector<ColunaGrade>;

// What each register of print models keeps: its dataset, its code and
// description, the grid's columns.
struct Registro {
    const char* titulo;
    const char* objeto;
    platform::db::DataSet TDmDezeridi::*dados;
    const char* codigo;
    const char* descricao;
    ColunasGrade colunas;
};

const Registro& registro(TfrmCadastroImpressoras::Modelos modelos)
{
    static const Registro documentos{"Modelos de Documentos", "frmCadastroImpressoras", &TDmDezeridi::IBQ_Modelo_Documento,
                                     "CD_MODELO_DOC", "DS_MODELO_DOC",
                                     {{"CD_MODELO_DOC", "Código"},
                                      {"DS_MODELO_DOC", "Modelo"},
                                      {"QT_MAX_ITEM", "Qtde. Itens"},
                                      {"QT_MAX_PARCELA", "Qtde. Parcelas"},
                                      {"NM_IMPRESSORA", "Impressora"}}};
    static const Registro duplicatas{"Modelos de Duplicatas", "frmCadastroModeloDuplicata", &TDmDezeridi::IBQ_Modelo_Duplicata,
                                     "CD_MODELO_DUP", "DS_MODELO_DUP",
                                     {{"CD_MODELO_DUP", "Código"}, {"DS_MODELO_DUP", "Modelo"}, {"NM_IMPRESSORA", "Impressora"}}};
    return modelos == TfrmCadastroImpressoras::Modelos::Duplicatas ? duplicatas : documentos;
}

int colunaGrade(const ColunasGrade& colunas, const QString& campo)
{
    for (int i = 0; i < int(colunas.size()); ++i)
        if (campo == QLatin1String(colunas[size_t(i)].campo))
            return i;
    return -1;
}

class ModeloGrade : public platform::ui::DataSetModel {
public:
    ModeloGrade(platform::db::DataSource* fonte, const Registro& r, QObject* parent)
        : DataSetModel(fonte, parent), registro_(r)
    {
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            if (const int i = colunaGrade(registro_.colunas, campoDaColuna(section)); i >= 0)
                return QString::fromUtf8(registro_.colunas[size_t(i)].titulo);
        return DataSetModel::headerData(section, orientation, role);
    }
    QString campoDaColuna(int section) const { return columnName(section); }

private:
    const Registro& registro_;
};

QLineEdit* somenteLeitura(QLineEdit* edit)
{
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

}  // namespace

TfrmCadastroImpressoras::TfrmCadastroImpressoras(QWidget* parent, Modelos modelos)
    : TfrmCadastroPadrao(parent), modelos_(modelos)
{
    const Registro& r = registro(modelos);
    const bool documentos = modelos == Modelos::Documentos;
    setObjectName(QLatin1String(r.objeto));
    setWindowTitle(QString::fromUtf8(r.titulo));

    auto edit = [](const char* nome) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(nome));
        return e;
    };
    edtTpDocumento = somenteLeitura(edit("DBEdit1"));
    edtCodigo = somenteLeitura(edit("DBEdit2"));
    edtTipoImpressora = somenteLeitura(edit("DBEdit9"));
    edtDescricao = edit("DBEdit3");
    edtDescricao->setMaxLength(60);
    edtMaxItem = somenteLeitura(edit("DBEdit4"));
    edtMaxServico = somenteLeitura(edit("DBEdit10"));
    edtMaxParcela = somenteLeitura(edit("DBEdit5"));
    edtImpressora = edit("DBEdit6");
    edtImpressora->setMaxLength(50);
    btnPesquisarImpressora = new QToolButton;
    btnPesquisarImpressora->setObjectName(QStringLiteral("btnPesquisarImpressora"));
    btnPesquisarImpressora->setText(QStringLiteral("..."));
    btnPesquisarImpressora->setToolTip(documentos ? QStringLiteral("Selecionar Impressora")
                                                  : QStringLiteral("Selecione a Impressora"));
    RxDBLookupCombo1 = new QComboBox;
    RxDBLookupCombo1->setObjectName(QStringLiteral("RxDBLookupCombo1"));
    edtCopias = edit("DBEdit7");
    SpinButton1 = setas(QStringLiteral("SpinButton1"), QStringLiteral("QT_COPIAS"));
    edtMargemSuperiorMatricial = edit("DBEdit11");
    SpinButton5 = setas(QStringLiteral("SpinButton5"), QStringLiteral("VL_MARGEM_SUPERIOR"));
    edtMargemSuperiorLaser = edit("DBEdit12");
    SpinButton3 = setas(QStringLiteral("SpinButton3"), QStringLiteral("VL_MARGEM_SUPERIOR"));
    edtMargemEsquerda = edit("DBEdit13");
    SpinButton4 = setas(QStringLiteral("SpinButton4"), QStringLiteral("VL_MARGEM_ESQUERDA"));
    DBEdit8 = edit("DBEdit8");
    DBEdit8->hide();

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* coluna = new QVBoxLayout(ficha);
    auto* form = new QFormLayout;
    coluna->addLayout(form);
    // The duplicata models have no document kind, limits nor copies.
    if (documentos)
        form->addRow(QStringLiteral("Tipo de Documento"), edtTpDocumento);
    form->addRow(QStringLiteral("Código do Modelo"),
                 platform::ui::row({edtCodigo, new QLabel(QStringLiteral("Tipo da Impressora:")), edtTipoImpressora}));
    form->addRow(QStringLiteral("Descrição do Modelo"), edtDescricao);
    if (documentos) {
        form->addRow(QStringLiteral("Qtd. Máxima de Produtos"), edtMaxItem);
        form->addRow(QStringLiteral("Qtd. Máxima de Serviços"), edtMaxServico);
        form->addRow(QStringLiteral("Qtd. Máxima de Parcelas"), edtMaxParcela);
    }
    form->addRow(QStringLiteral("Impressora Utilizada"), platform::ui::row({edtImpressora, btnPesquisarImpressora}));
    form->addRow(QStringLiteral("Modelo da Impressora"), RxDBLookupCombo1);
    if (documentos)
        form->addRow(QStringLiteral("Qtd. de Cópias p/ Impressão"),
                     platform::ui::row({edtCopias, SpinButton1.acima, SpinButton1.abaixo}));

    // The two boxes take the same place; at most one shows.
    GroupBox1 = new QGroupBox(QStringLiteral("Parametros para Impressora Matricial"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* f1 = new QFormLayout(GroupBox1);
    f1->addRow(QStringLiteral("Margem Superior"), platform::ui::row({edtMargemSuperiorMatricial, SpinButton5.acima, SpinButton5.abaixo,
                                                        new QLabel(QStringLiteral("Linhas"))}));
    GroupBox2 = new QGroupBox(documentos ? QStringLiteral("Parametros para Impressora Laser / Deskjet")
                                         : QStringLiteral("Parametros para Impressora Lazer / Deskjet"));
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* f2 = new QFormLayout(GroupBox2);
    f2->addRow(QStringLiteral("Margem Superior:"), platform::ui::row({edtMargemSuperiorLaser, SpinButton3.acima, SpinButton3.abaixo,
                                                         new QLabel(QStringLiteral("mm"))}));
    f2->addRow(QStringLiteral("Margem Esquerda:"), platform::ui::row({edtMargemEsquerda, SpinButton4.acima, SpinButton4.abaixo,
                                                         new QLabel(QStringLiteral("mm"))}));
    GroupBox1->hide();
    GroupBox2->hide();
    coluna->addWidget(GroupBox1);
    coluna->addWidget(GroupBox2);
    coluna->addWidget(DBEdit8);
    if (!documentos) {
        lblUsoImpressora = new QLabel;
        lblUsoImpressora->setObjectName(QStringLiteral("lblUsoImpressora"));
        lblUsoImpressora->setWordWrap(true);
        coluna->addWidget(lblUsoImpressora);
    }
    coluna->addStretch();
    pc->addTab(ficha, QStringLiteral("Ficha"));

    modelo_ = new ModeloGrade(dsPadrao, r, this);
    DBGrid1 = montaTabela(QStringLiteral("Tabela"), [this] { DBGrid1DblClick(); }, modelo_);

    binder_ = new platform::ui::FieldBinder(dsPadrao, this);
    binder_->bind(edtCodigo, QLatin1String(r.codigo));
    binder_->bind(edtTipoImpressora, QStringLiteral("TipoImpressora"));
    binder_->bind(edtDescricao, QLatin1String(r.descricao));
    if (documentos) {
        binder_->bind(edtTpDocumento, QStringLiteral("nmTpDocumento"));
        binder_->bind(edtMaxItem, QStringLiteral("QT_MAX_ITEM"));
        binder_->bind(edtMaxServico, QStringLiteral("QT_MAX_SERVICO"));
        binder_->bind(edtMaxParcela, QStringLiteral("QT_MAX_PARCELA"));
        binder_->bind(edtCopias, QStringLiteral("QT_COPIAS"));
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{edtTpDocumento, edtMaxItem, edtMaxServico, edtMaxParcela, edtCopias,
                                                          SpinButton1.acima, SpinButton1.abaixo})
            w->hide();
    }
    binder_->bind(edtImpressora, QStringLiteral("NM_IMPRESSORA"));
    binder_->bind(RxDBLookupCombo1, QStringLiteral("ID_IMPRESSORA"));
    binder_->bind(edtMargemSuperiorMatricial, QStringLiteral("VL_MARGEM_SUPERIOR"));
    binder_->bind(edtMargemSuperiorLaser, QStringLiteral("VL_MARGEM_SUPERIOR"));
    binder_->bind(edtMargemEsquerda, QStringLiteral("VL_MARGEM_ESQUERDA"));
    binder_->bind(DBEdit8, QStringLiteral("TP_IMPRESSORA"));
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] { ajustaGrade(); });
    connect(modelo_, &QAbstractItemModel::columnsInserted, this, [this] { ajustaGrade(); });

    connect(btnPesquisarImpressora, &QToolButton::clicked, this, [this] { btnPesquisarImpressoraClick(); });
    // A new record shown brings its printer type into the hidden edit.
    connect(DBEdit8, &QLineEdit::textChanged, this, [this] { MostraParametrosImpressora(); });
    // Back on the record view by the toolbar too, the box is the shown model's.
    connect(pc, &QTabWidget::currentChanged, this, [this] { MostraParametrosImpressora(); });
    dsPadrao->OnStateChange = [this](platform::db::DataSource&) {
        dsPadraoStateChange();
        MostraParametrosImpressora();
    };
    resize(560, 420);
}

TfrmCadastroImpressoras::~TfrmCadastroImpressoras() = default;

TfrmCadastroImpressoras::Setas TfrmCadastroImpressoras::setas(const QString& nome, const QString& campo)
{
    Setas s;
    s.acima = new QToolButton;
    s.acima->setObjectName(nome + QStringLiteral("Up"));
    s.acima->setArrowType(Qt::UpArrow);
    s.abaixo = new QToolButton;
    s.abaixo->setObjectName(nome + QStringLiteral("Down"));
    s.abaixo->setArrowType(Qt::DownArrow);
    for (auto [botao, passo] : {std::pair{s.acima, +1}, std::pair{s.abaixo, -1}}) {
        connect(botao, &QToolButton::clicked, this, [this, campo, passo = passo] {
            DataSet* ds = dsPadrao->dataSet();
            if (!ds || !ds->active() || ds->isEmpty())
                return;
            // What was typed into an editor counts before the step.
            binder_->commitAll();
            data::AvancaValorModelo(*ds, campo, passo);
        });
    }
    return s;
}

void TfrmCadastroImpressoras::FormShow()
{
    if (DmDezeridi) {
        NomeDataSet = &(DmDezeridi->*registro(modelos_).dados);
        // What fixes a model is shown, never typed into.
        for (const char* campo : {"CD_MODELO_DOC", "CD_MODELO_DUP", "QT_MAX_ITEM", "QT_MAX_SERVICO", "QT_MAX_PARCELA",
                                  "ID_TP_DOCUMENTO", "TP_IMPRESSORA", "nmTpDocumento", "TipoImpressora"})
            if (NomeDataSet->findFieldDef(QLatin1String(campo)))
                NomeDataSet->fieldDef(QLatin1String(campo)).readOnly = true;
        // The lists behind the family and document-kind names, fresh.
        for (platform::db::Query* lista : {static_cast<platform::db::Query*>(&DmDezeridi->IBQ_ImpressoraLookup),
                                          static_cast<platform::db::Query*>(&DmDezeridi->IBQ_TP_Documento)}) {
            lista->close();
            lista->open();
        }
    }
    TfrmCadastroPadrao::FormShow();
    if (!permissaoAcesso())
        return;
    carregaFamilias();
    ajustaGrade();
    MostraParametrosImpressora();
}

void TfrmCadastroImpressoras::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    if (!permissaoAcesso())
        return;
    // The set of models is fixed: nothing to insert or delete here, by the
    // toolbar's buttons or their keys.
    incluir = false;
    excluir = false;
    if (TfrmClassePrincipal* mw = principal()) {
        mw->bttIncluir->setEnabled(false);
        mw->bttExcluir->setEnabled(false);
        mw->bttIncluir->hide();
        mw->bttExcluir->hide();
    }
}

void TfrmCadastroImpressoras::carregaFamilias()
{
    RxDBLookupCombo1->clear();
    RxDBLookupCombo1->addItem(QString(), QVariant());
    if (DmDezeridi) {
        auto& lista = DmDezeridi->IBQ_ImpressoraLookup;
        lista.fetchAll();
        for (int r = 0; r < lista.recordCount(); ++r)
            RxDBLookupCombo1->addItem(lista.valueAt(r, lista.fieldIndex(QStringLiteral("NM_IMPRESSORA"))).toString(),
                                      lista.valueAt(r, lista.fieldIndex(QStringLiteral("ID_IMPRESSORA"))));
    }
    binder_->refresh();
}

void TfrmCadastroImpressoras::ajustaGrade()
{
    auto* modelo = static_cast<ModeloGrade*>(modelo_);
    const ColunasGrade& colunas = registro(modelos_).colunas;
    QHeaderView* cabecalho = DBGrid1->horizontalHeader();
    for (int col = 0; col < modelo->columnCount(); ++col)
        DBGrid1->setColumnHidden(col, colunaGrade(colunas, modelo->campoDaColuna(col)) < 0);
    for (int destino = 0; destino < int(colunas.size()); ++destino)
        for (int col = 0; col < modelo->columnCount(); ++col)
            if (modelo->campoDaColuna(col) == QLatin1String(colunas[size_t(destino)].campo))
                cabecalho->moveSection(cabecalho->visualIndex(col), destino);
}

void TfrmCadastroImpressoras::MostraParametrosImpressora()
{
    if (pc->currentIndex() != 0)
        return;
    GroupBox1->hide();
    GroupBox2->hide();
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    const data::CaixaImpressora caixa = data::CaixaParametrosImpressora(ds->fieldByName(QStringLiteral("TP_IMPRESSORA")).asString());
    if (lblUsoImpressora)
        lblUsoImpressora->setText(caixa == data::CaixaImpressora::Matricial
                                      ? QStringLiteral("Modelo matricial: a impressora utilizada é a porta da estação que recebe "
                                                       "a duplicata em modo texto.")
                                      : caixa == data::CaixaImpressora::Laser
                                            ? QStringLiteral("Modelo de página: a impressora utilizada é a impressora do sistema "
                                                             "escolhida na visualização.")
                                            : QString());
    switch (caixa) {
    case data::CaixaImpressora::Matricial:
        GroupBox1->show();
        break;
    case data::CaixaImpressora::Laser:
        GroupBox2->show();
        break;
    case data::CaixaImpressora::Nenhuma:
        break;
    }
}

void TfrmCadastroImpressoras::btnPesquisarImpressoraClick()
{
    DataSet* ds = dsPadrao->dataSet();
    data::FilasImpressao* filas = data::filasImpressao();
    if (!ds || !ds->active() || ds->isEmpty() || !filas)
        return;
    binder_->commitAll();
    data::SelecionaImpressoraModelo(*ds, *filas);
}

void TfrmCadastroImpressoras::DBGrid1DblClick()
{
    if (TfrmClassePrincipal* mw = principal())
        mw->bttFichaClick();
    MostraParametrosImpressora();
}
