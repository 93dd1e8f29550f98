/*
 * Builds the screen that maintains the numbering records of documents, one record at a time on a
 * form tab and all together in a grid tab. The constructor sets up a single dataset with its
 * fields and hooks and hands it to the base form, then ties both tabs to it through dsPadrao, so
 * an edit and the grid share the same current record. The hooks fill in a default company on new
 * records and settle the series just before posting. Each show refills the two combo lists before
 * the base class runs its own show.
 */
#include "shell/forms/UnNumDocumento.h"

#include "platform/db/DataSet.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "shell/UnNumDocumento.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

using platform::db::FieldDef;
using platform::db::FieldType;

FieldDef campo(const char* nome, FieldType tipo, const QString& rotulo, bool obrigatorio, int tamanho = 0)
{
    FieldDef d;
    d.name = QLatin1String(nome);
    // The quoted table and column give the field its place in the base table, for example
    // "TAB_NUM_DOCUMENTO"."DS_SERIE_NF". Fields made by exibicao get no origin, since their values
    // come from joined tables.
    d.origin = QStringLiteral("\"TAB_NUM_DOCUMENTO\".\"%1\"").arg(d.name);
    d.type = tipo;
    d.size = tamanho;
    d.required = obrigatorio;
    d.displayLabel = rotulo;
    return d;
}

// A display-only column read with the row (the joined name or code).
FieldDef exibicao(const char* nome, const QString& rotulo, int tamanho)
{
    FieldDef d;
    d.name = QLatin1String(nome);
    d.type = FieldType::VarChar;
    d.size = tamanho;
    d.readOnly = true;
    d.displayLabel = rotulo;
    return d;
}

}  // namespace

TfrmNumDocumento::TfrmNumDocumento(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmNumDocumento"));
    setWindowTitle(QStringLiteral("Numerações de Documentos"));

    auto& c = shared::mainConnection();
    IBQ_Num_Documento = std::make_unique<platform::db::DataSet>(&c.IBDezeridi, &c.IBTransaction);
    auto& ds = *IBQ_Num_Documento;
    ds.objectName = QStringLiteral("IBQ_Num_Documento");
    ds.setSql(shell::SqlNumDocumentos());
    ds.addField(campo("ID_NUM_DOCUMENTO", FieldType::Integer, QStringLiteral("ID_NUM_DOCUMENTO"), true));
    ds.addField(campo("ID_EMPRESA", FieldType::Integer, QStringLiteral("Zodurad"), true));
    ds.addField(campo("ID_MODELO_DOC", FieldType::Integer, QStringLiteral("Modelo para Impressão"), true));
    ds.addField(campo("DS_SERIE_NF", FieldType::Char, QStringLiteral("Série"), false, 3));
    ds.addField(campo("NO_PROXIMO_NUM", FieldType::Integer, QStringLiteral("Próximo Número"), true));
    ds.addField(exibicao("NMEMPRESA", QStringLiteral("Nossa Zodurad"), 40));
    ds.addField(exibicao("DS_MODELO_DOC", QStringLiteral("Modelo"), 60));
    ds.addField(exibicao("CD_MODELO_DOC", QStringLiteral("Código do Modelo"), 5));
    // Hidden fields must stay defined: the combos are bound to ID_EMPRESA and ID_MODELO_DOC, and
    // the hooks below use both by name.
    for (const char* oculto : {"ID_NUM_DOCUMENTO", "ID_EMPRESA", "ID_MODELO_DOC"})
        ds.fieldDef(QLatin1String(oculto)).visible = false;
    ds.fieldDef(QStringLiteral("DS_SERIE_NF")).displayLabel = QStringLiteral("Serie");
    ds.OnNewRecord = [](platform::db::DataSet& d) {
        // Zero counts as "no default": the company then stays unset and the user has to pick one,
        // the field being required.
        const int empresa = shell::EmpresaPadraoNumDocumento();
        if (empresa != 0)
            d.setFieldValue(QStringLiteral("ID_EMPRESA"), empresa);
    };
    // The series depends on the model, so it is settled at posting, when both values are final
    // whatever order they were entered in. The field is written only when the result differs, and
    // a series reduced to empty is stored as null, not as an empty string.
    ds.BeforePost = [](platform::db::DataSet& d) {
        const QString serie = d.fieldByName(QStringLiteral("DS_SERIE_NF")).asString();
        const QString gravada = shell::SerieAoGravar(d.fieldByName(QStringLiteral("ID_MODELO_DOC")).asInteger(), serie);
        if (gravada != serie)
            d.setFieldValue(QStringLiteral("DS_SERIE_NF"), gravada.isEmpty() ? QVariant() : QVariant(gravada));
    };
    // The base form gets a plain pointer; IBQ_Num_Documento keeps ownership.
    NomeDataSet = &ds;

    auto* ficha = new QWidget;
    auto* form = new QFormLayout(ficha);
    lblEmpresa = new QLabel(QStringLiteral("Nossa Zodurad"));
    lkEmpresa = new QComboBox;
    lkEmpresa->setObjectName(QStringLiteral("lkEmpresa"));
    form->addRow(lblEmpresa, lkEmpresa);
    lkModeloDoc = new QComboBox;
    lkModeloDoc->setObjectName(QStringLiteral("lkModeloDoc"));
    form->addRow(QStringLiteral("Modelo para Impressão"), lkModeloDoc);
    edtCodigoModelo = new QLineEdit;
    edtCodigoModelo->setReadOnly(true);
    form->addRow(QStringLiteral("Código do Modelo"), edtCodigoModelo);
    edtSerie = new QLineEdit;
    edtSerie->setObjectName(QStringLiteral("edtSerie"));
    edtSerie->setMaxLength(3);
    // setText does not emit textEdited, so this cannot call itself. It does move the cursor to the
    // end, hence the restore: typing "b" inside "AC" gives "AbC" with the cursor at 2, and "ABC"
    // keeps it at 2 instead of 3.
    connect(edtSerie, &QLineEdit::textEdited, edtSerie, [this](const QString& t) {
        const int pos = edtSerie->cursorPosition();
        edtSerie->setText(t.toUpper());
        edtSerie->setCursorPosition(pos);
    });
    form->addRow(QStringLiteral("Série"), edtSerie);
    edtProximoNumero = new QLineEdit;
    edtProximoNumero->setObjectName(QStringLiteral("edtProximoNumero"));
    form->addRow(QStringLiteral("Próximo Número"), edtProximoNumero);
    pc->addTab(ficha, QStringLiteral("Ficha"));
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    pc->addTab(DBGrid1, QStringLiteral("Tabela"));

    auto* binder = new platform::ui::FieldBinder(dsPadrao, this);
    binder->bind(lkEmpresa, QStringLiteral("ID_EMPRESA"));
    binder->bind(lkModeloDoc, QStringLiteral("ID_MODELO_DOC"));
    binder->bind(edtCodigoModelo, QStringLiteral("CD_MODELO_DOC"));
    binder->bind(edtSerie, QStringLiteral("DS_SERIE_NF"));
    binder->bind(edtProximoNumero, QStringLiteral("NO_PROXIMO_NUM"));
    auto* model = new platform::ui::DataSetModel(dsPadrao, this);
    model->attach(DBGrid1);
    // A double click on the grid goes to the record view.
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { ExibeFicha(); });
    resize(460, 260);
}

// Defaulted here, where DataSet is a complete type, as the smart pointer needs to delete it.
TfrmNumDocumento::~TfrmNumDocumento() = default;

void TfrmNumDocumento::FormShow()
{
    abreListas();
    TfrmCadastroPadrao::FormShow();
    // The configured category name replaces the constructor's caption in both places, the form row
    // and the grid column, so the two must be changed together.
    const QString empresa = NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA"));
    lblEmpresa->setText(empresa);
    IBQ_Num_Documento->fieldDef(QStringLiteral("NMEMPRESA")).displayLabel = empresa;
}

void TfrmNumDocumento::abreListas()
{
    auto& c = shared::mainConnection();
    auto enche = [&](QComboBox* lista, const QString& sql) {
        // The lists are refilled on every show; without clearing, a second show would double the
        // items.
        lista->clear();
        // Column 0 is the id and column 1 the text, so both list statements must select in that
        // order: a row (7, "X") becomes an item showing "X" with 7 as its data.
        for (platform::db::Rows q = platform::db::open(c.IBTransaction, sql); !q.eof(); q.next())
            lista->addItem(q[1].asString(), q[0].asInteger());
    };
    enche(lkEmpresa, shell::SqlListaEmpresasNumDocumento());
    enche(lkModeloDoc, shell::SqlListaModelosDoc());
}
