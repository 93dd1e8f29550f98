#pragma once

// Screens shared by the tests of the rights and of the base forms: a plain
// screen with buttons and a register over a table the suite creates. The
// main window, the second workstation and the messages come from the screen
// suite of tests/support.

#include "platform/db/DataSet.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Messages.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "shell/forms/UnFormPadrao.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/TestDatabase.h"
#include "shell/forms/FormRegistry.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace telasteste {

using testsupport::OutraEstacao;
using testsupport::liberaFechadas;
using testsupport::mensagens;
using testsupport::mostraJanelaPrincipal;

// The rights tables as a test prepares them: emptied, and grants given with
// positive keys, as a customer's rights editor gives them. Group 5
// ("Vendas") is the suite's ordinary group.
inline constexpr int kGrupoVendas = 5;

struct Direitos {
    explicit Direitos(const QString& database) : path(database) {}

    void limpa()
    {
        OutraEstacao o(path);
        for (const char* sql : {"delete from SIS_EVENTO_AUTORIZADO", "delete from SIS_COMPONENTE", "delete from SIS_FORMULARIO",
                                "update or insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (5, 'Vendas')"})
            o.exec(QString::fromLatin1(sql));
        formularios.clear();
    }
    void concede(int grupo, const QString& formulario, const QString& componente, int aplicativo = 1)
    {
        OutraEstacao o(path);
        const QString chave = formulario + QLatin1Char('|') + QString::number(aplicativo);
        if (!formularios.contains(chave)) {
            formularios.insert(chave, ++proximo);
            o.exec(QStringLiteral("insert into SIS_FORMULARIO values (%1, '%2', 'Tela', %3, null)")
                       .arg(proximo)
                       .arg(formulario)
                       .arg(aplicativo));
        }
        const int idComponente = ++proximo;
        o.exec(QStringLiteral("insert into SIS_COMPONENTE values (%1, %2, '%3', 'TBitBtn', '%3', 'S', null)")
                   .arg(idComponente)
                   .arg(formularios.value(chave))
                   .arg(componente));
        o.exec(QStringLiteral("insert into SIS_EVENTO_AUTORIZADO values (%1, %2, %3)").arg(++proximo).arg(grupo).arg(idComponente));
    }
    QString path;
    QHash<QString, int> formularios;
    int proximo = 1000;
};

// Counts kept outside the screens, which are released when they close.
struct Contagem {
    int mostras = 0;     // show events: the screen appeared
    int ativacoes = 0;
};

// A screen of the plain base with the kinds of buttons the rights see.
class TelaBotoes : public TfrmFormPadrao {
public:
    explicit TelaBotoes(Contagem* contagem = nullptr, const QString& nome = QStringLiteral("frmTelaBotoes"))
        : contagem_(contagem)
    {
        setObjectName(nome);
        setWindowTitle(QStringLiteral("Tela d'&Botões - Teste"));
        resize(400, 300);
        auto* layout = new QVBoxLayout(this);
        edtPrimeiro = new QLineEdit(this);
        edtPrimeiro->setObjectName(QStringLiteral("edtPrimeiro"));
        edtSegundo = new QLineEdit(this);
        edtSegundo->setObjectName(QStringLiteral("edtSegundo"));
        mmObs = new QPlainTextEdit(this);
        mmObs->setObjectName(QStringLiteral("mmObs"));
        btnConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
        btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
        btnBusca = new QToolButton(this);
        btnBusca->setObjectName(QStringLiteral("btnBusca"));
        btnBusca->setText(QStringLiteral("..."));
        btnBusca->setToolTip(QStringLiteral("Buscar pessoa"));
        btnVazio = new QPushButton(this);
        btnVazio->setObjectName(QStringLiteral("btnVazio"));
        for (QWidget* w : std::initializer_list<QWidget*>{edtPrimeiro, edtSegundo, mmObs, btnConfirmar, btnBusca, btnVazio})
            layout->addWidget(w);
    }
    QLineEdit* edtPrimeiro;
    QLineEdit* edtSegundo;
    QPlainTextEdit* mmObs;
    QPushButton* btnConfirmar;
    QToolButton* btnBusca;
    QPushButton* btnVazio;

protected:
    void showEvent(QShowEvent* e) override
    {
        if (contagem_)
            ++contagem_->mostras;
        TfrmFormPadrao::showEvent(e);
    }
    void FormActivate() override
    {
        if (contagem_)
            ++contagem_->ativacoes;
        TfrmFormPadrao::FormActivate();
    }

private:
    Contagem* contagem_;
};

// The suite's register table: people with a name, a flag and an amount.
inline const char* const kTabelaPessoas =
    "create table T_PESSOA_TESTE (ID_PESSOA integer not null primary key, NM_PESSOA varchar(40), "
    "ST_ATIVO char(1), VL_LIMITE numeric(15,2))";
// Its key's generator and trigger, as the migrations give every table.
inline const char* const kGeradorPessoas =
    "execute procedure SIS_GERADOR_CHAVE('T_PESSOA_TESTE', 'ID_PESSOA', 'GEN_T_PESSOA_TESTE_ID', 'T_PESSOA_TESTE_BI', 1)";

inline platform::db::FieldDef campo(const char* name, platform::db::FieldType type, const QString& label = QString(),
                                    int tag = 0)
{
    platform::db::FieldDef d;
    d.name = QString::fromLatin1(name);
    d.origin = QStringLiteral("\"T_PESSOA_TESTE\".\"%1\"").arg(d.name);
    d.type = type;
    d.size = 40;
    d.precision = 15;
    d.scale = type == platform::db::FieldType::Numeric ? 2 : 0;
    d.displayLabel = label;
    d.tag = tag;
    return d;
}

// The register's dataset as a data module holds it: shared, with its
// designed statement.
inline std::unique_ptr<platform::db::DataSet> novoDataSetPessoas(const QString& sql)
{
    auto& c = shared::mainConnection();
    auto ds = std::make_unique<platform::db::DataSet>(&c.IBDezeridi, &c.IBTransaction);
    ds->objectName = QStringLiteral("IBQ_PessoaTeste");
    ds->setSql(sql);
    ds->addField(campo("ID_PESSOA", platform::db::FieldType::Integer));
    ds->addField(campo("NM_PESSOA", platform::db::FieldType::VarChar, QStringLiteral("Nome")));
    ds->addField(campo("ST_ATIVO", platform::db::FieldType::Char));
    ds->addField(campo("VL_LIMITE", platform::db::FieldType::Numeric, QStringLiteral("Limite"), 1));
    return ds;
}

// A register screen over T_PESSOA_TESTE.
class CadastroTeste : public TfrmCadastroPadrao {
public:
    explicit CadastroTeste(platform::db::DataSet* ds, const QString& nome = QStringLiteral("frmCadastroTeste"))
    {
        setObjectName(nome);
        setWindowTitle(QStringLiteral("Cadastro de Teste - Pessoas"));
        resize(500, 320);
        NomeDataSet = ds;
        auto* ficha = new QWidget;
        auto* layout = new QVBoxLayout(ficha);
        edtNome = new QLineEdit(ficha);
        edtNome->setObjectName(QStringLiteral("edtNome"));
        layout->addWidget(edtNome);
        btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), ficha);
        btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
        layout->addWidget(btnConfirmar);
        pc->addTab(ficha, QStringLiteral("Ficha"));
        DBGrid1 = montaTabela();
        auto* binder = new platform::ui::FieldBinder(dsPadrao, this);
        binder->bind(edtNome, QStringLiteral("NM_PESSOA"));
    }
    QLineEdit* edtNome;
    QPushButton* btnConfirmar;
    QTableView* DBGrid1;
};

}  // namespace telasteste
