#include "commercial/UnCadastroNatureza.h"

#include <stdexcept>

#include "platform/core/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QVariant>
#include <vector>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace commercial {

void PreencheCFOPs(DataSet& naturezas)
{
    const QString cfop4 = naturezas.fieldByName(QStringLiteral("CD_CFOP4")).asString().trimmed();
    if (cfop4.isEmpty())
        return;
    for (const char* campo : {"CD_CFOP5", "CD_CFOP", "CD_CFOP2"}) {
        const QString nome = QLatin1String(campo);
        if (!naturezas.fieldByName(nome).asString().trimmed().isEmpty())
            continue;
        if (naturezas.state() != DataSetState::Edit && naturezas.state() != DataSetState::Insert)
            naturezas.edit();
        naturezas.setFieldValue(nome, cfop4);
    }
}

void DuplicaNatureza(DataSet& naturezas)
{
    std::vector<std::pair<QString, QVariant>> valores;
    try {
        for (const auto& def : naturezas.fieldDefs()) {
            if (def.kind != platform::db::FieldKind::Data || def.name.compare(QLatin1String("ID_NAT_OPERACAO"), Qt::CaseInsensitive) == 0)
                continue;
            valores.emplace_back(def.name, naturezas.fieldValue(def.name));
        }
        naturezas.insert();
        try {
            for (const auto& [nome, valor] : valores)
                naturezas.setFieldValue(nome, valor);
        } catch (...) {
            naturezas.cancel();
            throw;
        }
    } catch (const std::exception&) {
        platform::ui::showWarning(QStringLiteral("Erro na Duplicação da Operação !"));
        return;
    }
    platform::ui::showWarning(QStringLiteral("Duplicação Realizada com Sucesso!"));
}

QString ArquivoImagemNatureza(const QString& pasta, ImagemNatureza tipo, int idNatOperacao)
{
    const QString base = (tipo == ImagemNatureza::Cabecalho ? QStringLiteral("Cab") : QStringLiteral("Rod")) +
                         QString::number(idNatOperacao);
    const QDir dir(pasta);
    const QStringList achados = dir.entryList({base + QStringLiteral(".*")}, QDir::Files);
    for (const QString& nome : achados)
        if (nome.compare(base + QStringLiteral(".JPG"), Qt::CaseInsensitive) == 0)
            return dir.filePath(nome);
    return dir.filePath(base + QStringLiteral(".JPG"));
}

OpcoesLista OpcoesCadastroNatureza(platform::db::Transaction& tr, const QString& lista)
{
    if (lista == QLatin1String("ModelosDocFiscal"))
        return LeOpcoes(tr, QStringLiteral("select id_modelo_doc_fiscal, ds_modelo_doc_fiscal from fix_modelo_doc_fiscal"
                                           " order by ds_modelo_doc_fiscal"));
    if (lista == QLatin1String("TiposDocISS"))
        return LeOpcoes(tr, QStringLiteral("select id_tp_doc_iss, ds_tp_doc_iss from fix_tp_doc_iss order by ds_tp_doc_iss"));
    if (lista == QLatin1String("OpcoesFrete"))
        return LeOpcoes(tr, QStringLiteral("select cd_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = 50"
                                           " order by id_opcao_tabela"));
    throw std::invalid_argument("unknown list of the operation-type register");
}

OpcoesLista ClassesOperacao(platform::db::Transaction& tr)
{
    return LeOpcoes(
        tr, QStringLiteral("select id_classe_operacao, ds_classe_operacao from tab_classe_operacao order by ds_classe_operacao"));
}

}  // namespace commercial
