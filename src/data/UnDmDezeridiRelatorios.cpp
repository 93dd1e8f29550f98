// The spreadsheet models of DmDezeridi: statement and field declarations.

#include "data/UnDmDezeridi.h"

#include "shared/MainConnection.h"

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;

void TDmDezeridi::PreparaRelatorios()
{
    auto& c = shared::mainConnection();
    IBQ_TabelaRelatorio.setDatabase(&c.IBDezeridi);
    IBQ_TabelaRelatorio.setTransaction(&c.IBTransaction);
    IBQ_TabelaRelatorio.objectName = QStringLiteral("IBQ_TabelaRelatorio");
    IBQ_TabelaRelatorio.setSql(QStringLiteral("select * from tab_relatorio\norder by nm_relatorio"));
    IBQ_TabelaRelatorio.setGenerator(
        {QStringLiteral("GEN_TAB_RELATORIO_ID"), QStringLiteral("ID_RELATORIO"), 1, DataSet::GeneratorApply::OnPost});
    IBQ_UsuarioRelatorio.setDatabase(&c.IBDezeridi);
    IBQ_UsuarioRelatorio.setTransaction(&c.IBTransaction);
    IBQ_UsuarioRelatorio.setSql(QStringLiteral("select id_usuario, nm_usuario from sis_usuario order by nm_usuario"));
}

void TDmDezeridi::DeclaraCamposRelatorios()
{
    auto& r = IBQ_TabelaRelatorio;
    data::declareTableFields(r, QStringLiteral("TAB_RELATORIO"));
    struct Rotulo {
        const char* campo;
        const char* texto;
        int largura;
    };
    static const Rotulo rotulos[] = {
        {"NM_RELATORIO", "Nome da Planilha", 40},
        {"DT_CRIACAO", "Data da Criação", 12},
        {"ST_ATIVO", "Publicação Ativa", 8},
        {"HO_PUBLICACAO", "Hora da Publicação", 8},
        {"QT_MESES_PUBLICACAO", "Qtde de meses fechados para publicação", 8},
        {"DS_PASTA_FTP", "Pasta FTP", 30},
        {"DS_SERVIDOR_FTP", "Servidor FTP", 30},
        {"NO_PORTA_FTP", "Porta FTP", 6},
        {"DS_USUARIO_FTP", "Usuário FTP", 20},
        {"DS_PASTA_SALVAR", "Pasta para Salvar", 30},
    };
    for (const Rotulo& x : rotulos) {
        FieldDef& def = r.fieldDef(QString::fromLatin1(x.campo));
        def.displayLabel = QString::fromUtf8(x.texto);
        def.displayWidth = x.largura;
    }
    r.fieldDef(QStringLiteral("NM_RELATORIO")).required = true;
    r.fieldDef(QStringLiteral("DT_CRIACAO")).displayFormat = QStringLiteral("dd/MM/yyyy");
    r.fieldDef(QStringLiteral("HO_PUBLICACAO")).displayFormat = QStringLiteral("hh:nn");
    // The password is edited masked by the form and shown by no grid.
    r.fieldDef(QStringLiteral("DS_SENHA_FTP")).visible = false;

    auto lookup = [&r](const char* nome, const char* rotulo, const char* chave, platform::db::Query* lista,
                       const char* chaveLista, const char* resultado) {
        FieldDef def;
        def.name = QString::fromLatin1(nome);
        def.kind = FieldKind::Lookup;
        def.size = 60;
        def.displayLabel = QString::fromUtf8(rotulo);
        def.keyFields = QString::fromLatin1(chave);
        def.lookupDataSet = lista;
        def.lookupKeyFields = QString::fromLatin1(chaveLista);
        def.lookupResultField = QString::fromLatin1(resultado);
        r.addField(def);
    };
    lookup("lkUsuario", "Criado por", "ID_USUARIO", &IBQ_UsuarioRelatorio, "ID_USUARIO", "NM_USUARIO");
    lookup("lkNossaEmpresa", "Nossa Zodurad", "ID_EMPRESA", &IBQ_Empresa, "ID_PESSOA", "NM_PESQUISA");
}
