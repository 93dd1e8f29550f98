#include "products/UnRegrasTipoGrupoProduto.h"
#include "platform/db/Campos.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnShell.h"
#include "shared/UnValoresProduto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Icon;

namespace products {

namespace {


// ---- product types --------------------------------------------------------

void tipoDepoisInserir(DataSet& ds)
{
    for (const char* flag : {"CT_MAT_PRIMA", "CT_MERCADORIA", "CT_EMBALAGEM", "CT_ELABORACAO", "CT_ACABADO", "CT_EM_USO",
                             "CT_CONSUMO", "CT_EQUIPAMENTO", "CT_MAT_DIRETO", "CT_MAT_INDIRETO", "CT_MAT_SEGURANCA",
                             "CT_FERRAMENTA", "ST_INVENTARIO"})
        poe(ds, flag, QStringLiteral("N"));
    poe(ds, "CT_AVALIACAO_META_VENDA", QStringLiteral("S"));
}

// Warnings only: the type is saved either way.
void tipoAntesGravar(DataSet& ds)
{
    const auto tipoItem = ds.fieldByName(QStringLiteral("ID_TIPO_ITEM_EFD"));
    if (tipoItem.isNull())
        return;
    const int tipo = tipoItem.asInteger();
    const bool inventario = txt(ds, QStringLiteral("ST_INVENTARIO")) == QLatin1String("S");
    if (tipo >= 0 && tipo <= 6 && !inventario)
        platform::ui::messageBox(QStringLiteral("Conforme legislação vigente, os produtos deste tipo de item para EFD devem ser "
                                                "incluídos no Registro de Inventário."),
                                 Icon::Warning);
    else if (tipo == 7 && inventario)
        platform::ui::messageBox(QStringLiteral("Exceto nos casos exigidos por Lei, os produtos deste tipo de item para EFD não "
                                                "devem ser incluídos no Registro de Inventário."),
                                 Icon::Warning);
    else if ((tipo == 8 || tipo == 9 || tipo == 10 || tipo == 99) && inventario)
        platform::ui::messageBox(QStringLiteral("Conforme legislação vigente, os produtos deste tipo de item para EFD não devem ser "
                                                "incluídos no Registro de Inventário."),
                                 Icon::Warning);
}

// ---- product groups -------------------------------------------------------

void grupoAntesGravar(DataSet& ds)
{
    if (ds.state() == DataSetState::Edit
        && txt(ds, QStringLiteral("NM_GR_PRODUTO")) != ds.oldValue(QStringLiteral("NM_GR_PRODUTO")).toString())
        poe(ds, "ST_SITUACAO_APP", QStringLiteral("3"));
}

void grupoAntesExcluir(DataSet& ds)
{
    const QString situacao = txt(ds, QStringLiteral("ST_SITUACAO_APP")).trimmed();
    if (!situacao.isEmpty() && situacao != QLatin1String("4")) {
        platform::ui::messageBox(QStringLiteral("Antes de excluir este registro faça a exclusão no APP"), Icon::Error);
        throw platform::SilentAbort{};
    }
}

// ---- protective equipment and risk signs ----------------------------------

struct Cadastro {
    const char* tabela;
    const char* chave;
    const char* gerador;  // of the key
    const char* nome;
    QString (*pasta)();
    // What the save and the delete leave for after the commit.
    QString renomeiaDe, renomeiaPara, exclui;
};

Cadastro g_epi{"TAB_EPI", "ID_EPI", "GEN_TAB_EPI_ID", "NM_EPI", &RetornaPastaEPIs, {}, {}, {}};
Cadastro g_risco{"TAB_SINALIZACAO_RISCO", "ID_SINALIZACAO_RISCO", "GEN_TAB_SINALIZACAO_RISCO_ID", "NM_RISCO", &RetornaPastaSinalizacoesRisco, {}, {}, {}};

void nomeAntesGravar(Cadastro& c, DataSet& ds)
{
    const QString campo = QString::fromLatin1(c.nome);
    const QString nome = RemoveCaracteresInvalidosArquivo(txt(ds, campo));
    ds.setFieldValue(campo, nome.isEmpty() ? QVariant() : QVariant(nome));
    c.renomeiaDe.clear();
    c.renomeiaPara.clear();
    if (ds.state() == DataSetState::Edit) {
        const QString antigo = ds.oldValue(campo).toString();
        if (antigo != nome) {
            c.renomeiaDe = antigo;
            c.renomeiaPara = nome;
        }
    }
}

// The picture folder; empty without a start-up ini (nothing is touched then).
QString pastaDe(const Cadastro& c)
{
    return shared::serverIniFolder().isEmpty() ? QString() : c.pasta();
}

// The file's path inside the folder, or empty when the name gives no file.
QString caminho(const QString& pasta, const QString& nome)
{
    const QString arquivo = NomeArquivoImagem(nome);
    if (pasta.isEmpty() || arquivo.isEmpty())
        return {};
    const QString path = QDir(pasta).filePath(arquivo);
    if (QFileInfo(path).absolutePath() != QDir(pasta).absolutePath())
        return {};
    return path;
}

// Whether a stored row other than `chave` has a name of the same picture.
bool imagemEmUso(const Cadastro& c, const QString& arquivo, const QVariant& chave)
{
    for (platform::db::Rows r = platform::db::stream(
             shared::mainConnection().IBTransaction,
             QStringLiteral("select %1 from %2 where %3 <> :chave").arg(QLatin1String(c.nome), QLatin1String(c.tabela), QLatin1String(c.chave)),
             {{"chave", chave.isValid() && !chave.isNull() ? chave.toInt() : -1}});
         !r.eof(); r.next())
        if (NomeArquivoImagem(r[0].asString()) == arquivo)
            return true;
    return false;
}

// After the commit: a missing file or a failing move is ignored, and a
// picture another row still uses is copied rather than moved.
void renomeiaImagem(const Cadastro& c, const QString& antigo, const QString& novo, const QVariant& chave)
{
    const QString pasta = pastaDe(c);
    const QString de = caminho(pasta, antigo);
    const QString para = caminho(pasta, novo);
    if (de.isEmpty() || para.isEmpty() || de == para || !QFile::exists(de) || QFile::exists(para))
        return;
    if (imagemEmUso(c, NomeArquivoImagem(antigo), chave))
        QFile::copy(de, para);
    else
        QFile::rename(de, para);
}

void excluiImagem(const Cadastro& c, const QString& nome, const QVariant& chave)
{
    const QString arquivo = caminho(pastaDe(c), nome);
    if (!arquivo.isEmpty() && !imagemEmUso(c, NomeArquivoImagem(nome), chave))
        QFile::remove(arquivo);
}

void salva(Cadastro& c, DataSet& ds)
{
    if (ds.state() != DataSetState::Edit && ds.state() != DataSetState::Insert)
        return;
    const QString chave = QString::fromLatin1(c.chave);
    auto& tr = shared::mainConnection().IBTransaction;
    platform::db::Savepoint ponto(tr);
    try {
        if (ds.state() == DataSetState::Insert && ds.fieldByName(chave).isNull())
            ds.setFieldValue(chave, int(platform::db::nextKey(tr, QLatin1String(c.gerador))));
        ds.post();
        ds.applyUpdates();
        ponto.release();
    } catch (...) {
        ponto.undo();
        c.renomeiaDe.clear();
        c.renomeiaPara.clear();
        throw;
    }
    tr.commitWork();
    const QString de = c.renomeiaDe, para = c.renomeiaPara;
    c.renomeiaDe.clear();
    c.renomeiaPara.clear();
    if (!de.isEmpty() || !para.isEmpty())
        renomeiaImagem(c, de, para, ds.fieldValue(chave));
}

void exclui(Cadastro& c, DataSet& ds)
{
    const QVariant chave = ds.fieldValue(QString::fromLatin1(c.chave));
    const QString nome = txt(ds, QString::fromLatin1(c.nome));
    ds.remove();
    auto& tr = shared::mainConnection().IBTransaction;
    platform::db::Savepoint ponto(tr);
    try {
        ds.applyUpdates();
        ponto.release();
    } catch (...) {
        ponto.undo();
        ds.cancelUpdates();
        ds.refresh();
        throw;
    }
    tr.commitWork();
    excluiImagem(c, nome, chave);
}

}  // namespace

QString NomeArquivoImagem(const QString& nome)
{
    QString limpo;
    for (const QChar ch : RemoveCaracteresInvalidosArquivo(nome)) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f)
            continue;
        if (ch == QLatin1Char('.') && limpo.endsWith(QLatin1Char('.')))
            continue;
        limpo += ch;
    }
    limpo = limpo.trimmed();
    while (limpo.startsWith(QLatin1Char('.')) || limpo.startsWith(QLatin1Char(' ')))
        limpo.remove(0, 1);
    while (limpo.endsWith(QLatin1Char('.')) || limpo.endsWith(QLatin1Char(' ')))
        limpo.chop(1);
    return limpo.isEmpty() ? QString() : limpo + QStringLiteral(".jpg");
}

void InstalaRegrasTipoGrupoProduto(TdmProdutos& dm)
{
    dm.IBQ_TipoProduto.OnNewRecord = [](DataSet& ds) { poe(ds, "ST_EXIGE_ESPECIFICACAO", QStringLiteral("N")); };
    dm.IBQ_TipoProduto.AfterInsert = tipoDepoisInserir;
    dm.IBQ_TipoProduto.BeforePost = tipoAntesGravar;
    dm.IBQ_GrupoProduto.BeforePost = grupoAntesGravar;
    dm.IBQ_GrupoProduto.BeforeDelete = grupoAntesExcluir;
    dm.IBQ_EPI.BeforePost = [](DataSet& ds) { nomeAntesGravar(g_epi, ds); };
    dm.IBQ_SinalizacaoRisco.BeforePost = [](DataSet& ds) { nomeAntesGravar(g_risco, ds); };
}

void SalvaEPI(TdmProdutos& dm) { salva(g_epi, dm.IBQ_EPI); }
void SalvaSinalizacaoRisco(TdmProdutos& dm) { salva(g_risco, dm.IBQ_SinalizacaoRisco); }
void ExcluiEPI(TdmProdutos& dm) { exclui(g_epi, dm.IBQ_EPI); }
void ExcluiSinalizacaoRisco(TdmProdutos& dm) { exclui(g_risco, dm.IBQ_SinalizacaoRisco); }

}  // namespace products
