#include "data/forms/UnNumDocumento.h"

#include "data/UnDmDezeridi.h"
#include "platform/db/DataSet.h"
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

TfrmNumDocumento::TfrmNumDocumento(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmNumDocumento"));
    setWindowTitle(QStringLiteral("Numerações de Documentos"));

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
    edtCodigoModelo->setObjectName(QStringLiteral("edtCodigoModelo"));
    // The code of the model chosen above: shown, never typed.
    edtCodigoModelo->setReadOnly(true);
    edtCodigoModelo->setFocusPolicy(Qt::NoFocus);
    form->addRow(QStringLiteral("Código do Modelo"), edtCodigoModelo);
    edtSerie = new QLineEdit;
    edtSerie->setObjectName(QStringLiteral("edtSerie"));
    edtSerie->setMaxLength(3);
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
    DBGrid1 = montaTabela(QStringLiteral("Tabela"), [this] { ExibeFicha(); });

    auto* binder = new platform::ui::FieldBinder(dsPadrao, this);
    binder_ = binder;
    binder->bind(lkEmpresa, QStringLiteral("ID_EMPRESA"));
    binder->bind(lkModeloDoc, QStringLiteral("ID_MODELO_DOC"));
    binder->bind(edtCodigoModelo, QStringLiteral("CD_MODELO_DOC"));
    binder->bind(edtSerie, QStringLiteral("DS_SERIE_NF"));
    binder->bind(edtProximoNumero, QStringLiteral("NO_PROXIMO_NUM"));
    resize(460, 260);
}

TfrmNumDocumento::~TfrmNumDocumento() = default;

void TfrmNumDocumento::FormShow()
{
    if (DmDezeridi) {
        IBQ_Num_Documento = &DmDezeridi->IBQ_Num_Documento;
        NomeDataSet = IBQ_Num_Documento;
    }
    abreListas();
    TfrmCadastroPadrao::FormShow();
    mostrado_ = true;
    const QString empresa = NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA"));
    lblEmpresa->setText(empresa);
    if (IBQ_Num_Documento)
        IBQ_Num_Documento->fieldDef(QStringLiteral("NMEMPRESA")).displayLabel = empresa;
}

void TfrmNumDocumento::abreListas()
{
    auto& c = shared::mainConnection();
    auto enche = [&](QComboBox* lista, const QString& sql) {
        lista->clear();
        for (platform::db::Rows q = platform::db::open(c.IBTransaction, sql); !q.eof(); q.next())
            lista->addItem(q[1].asString(), q[0].asInteger());
    };
    enche(lkEmpresa, shell::SqlListaEmpresasNumDocumento());
    enche(lkModeloDoc, shell::SqlListaModelosDoc());
    // The names the rows show, as other screens left the companies and models.
    if (DmDezeridi) {
        for (platform::db::Query* lista : {&DmDezeridi->IBQ_Empresa, &DmDezeridi->IBQ_ModeloDocNumeracao}) {
            lista->close();
            lista->open();
        }
    }
}

void TfrmNumDocumento::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    // A model or a company added on another screen since is offered and named.
    if (mostrado_)
        abreListas();
    if (binder_)
        binder_->refresh();
}
