#include "products/UnFotoAnexoProduto.h"
#include "platform/core/SharedFile.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "products/UnRegrasProduto.h"
#include "products/UnRegrasTipoGrupoProduto.h"
#include "shared/UnValoresProduto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace products {

namespace {

// The existing file of the folder whose name equals the name but for case.
QString fotoArquivoSemCaixa(const QString& pasta, const QString& nome)
{
    const QDir dir(pasta);
    if (QFile::exists(dir.filePath(nome)))
        return dir.filePath(nome);
    for (const QString& f : dir.entryList(QDir::Files))
        if (f.compare(nome, Qt::CaseInsensitive) == 0)
            return dir.filePath(f);
    return QString();
}

// Table, key and name columns of each kind, from this fixed list only.
struct TabelasRisco {
    const char *tabela, *ligacao, *chave, *nome;
};
TabelasRisco tabelasRisco(TipoRisco tipo)
{
    return tipo == TipoRisco::EPI
               ? TabelasRisco{"tab_epi", "cad_produto_epi", "id_epi", "nm_epi"}
               : TabelasRisco{"tab_sinalizacao_risco", "cad_produto_sinal_risco", "id_sinalizacao_risco", "nm_risco"};
}

std::vector<ItemRiscoProduto> listaRisco(platform::db::Transaction& tr, TipoRisco tipo, int idProduto, bool ligados)
{
    const TabelasRisco t = tabelasRisco(tipo);
    const QString pasta = tipo == TipoRisco::EPI ? RetornaPastaEPIs() : RetornaPastaSinalizacoesRisco();
    const QString sql = QStringLiteral("select t.%1, t.%2 from %3 t where %4 exists (select 1 from %5 l"
                                       " where l.id_produto = :produto and l.%1 = t.%1) order by t.%2")
                            .arg(QLatin1String(t.chave), QLatin1String(t.nome), QLatin1String(t.tabela),
                                 ligados ? QString() : QStringLiteral("not"), QLatin1String(t.ligacao));
    std::vector<ItemRiscoProduto> itens;
    for (platform::db::Rows r = platform::db::open(tr, sql, {{"produto", idProduto}}); !r.eof(); r.next()) {
        ItemRiscoProduto i;
        i.id = r[0].asInteger();
        i.nome = r[1].asString().trimmed();
        const QString arquivo = NomeArquivoImagem(i.nome);
        if (!arquivo.isEmpty() && QFileInfo(pasta + arquivo).isFile())
            i.imagem = pasta + arquivo;
        itens.push_back(i);
    }
    return itens;
}

}  // namespace

QString PastaFotosProdutos() { return pastaFotosProdutos(); }

QString ArquivoFotoProduto(const QString& pasta, const QString& codigo)
{
    if (pasta.isEmpty() || codigo.trimmed().isEmpty())
        return QString();
    return fotoArquivoSemCaixa(pasta, NomeArquivoFotoProduto(codigo));
}

QString GravaFotoProduto(const QString& pasta, const QString& codigo, const QByteArray& jpeg)
{
    if (pasta.isEmpty() || codigo.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o Código Interno do produto antes de incluir a foto"));
    if (!QDir().mkpath(pasta))
        platform::ui::refuse(QStringLiteral("Não pode ser Criado o Diretório ") + pasta, platform::ui::Icon::Error);
    const QString nome = NomeArquivoFotoProduto(codigo);
    const QString destino = QDir(pasta).filePath(nome);
    QString erro;
    if (!platform::writeFileNoFollow(destino, jpeg, &erro))
        platform::ui::refuse(QStringLiteral("Não foi possível gravar a foto em ") + destino + QStringLiteral("\n") + erro,
                             platform::ui::Icon::Error);
    // The same photo under another case of the name would shadow this one.
    for (const QString& outro : QDir(pasta).entryList(QDir::Files))
        if (outro != nome && outro.compare(nome, Qt::CaseInsensitive) == 0)
            QFile::remove(QDir(pasta).filePath(outro));
    return destino;
}

std::optional<QUrl> EnderecoAnexoProduto(const QString& anexo)
{
    const QString texto = anexo.trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    const QUrl url(texto, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if ((esquema == QLatin1String("http") || esquema == QLatin1String("https")) && url.isValid() && !url.host().isEmpty())
        return url;
    const QFileInfo arquivo(texto);
    if (arquivo.exists() && arquivo.isFile() && !arquivo.isExecutable() && !arquivo.isSymLink())
        return QUrl::fromLocalFile(arquivo.absoluteFilePath());
    return std::nullopt;
}

std::vector<ItemRiscoProduto> ItensRiscoProduto(platform::db::Transaction& tr, TipoRisco tipo, int idProduto)
{
    return listaRisco(tr, tipo, idProduto, true);
}

std::vector<ItemRiscoProduto> ItensRiscoDisponiveis(platform::db::Transaction& tr, TipoRisco tipo, int idProduto)
{
    return listaRisco(tr, tipo, idProduto, false);
}

void IncluiRiscoProduto(platform::db::Transaction& tr, TipoRisco tipo, int idProduto, int idItem)
{
    const TabelasRisco t = tabelasRisco(tipo);
    platform::db::exec(tr,
                       QStringLiteral("update or insert into %1 (id_produto, %2) values (:produto, :item)"
                                      " matching (id_produto, %2)")
                           .arg(QLatin1String(t.ligacao), QLatin1String(t.chave)),
                       {{"produto", idProduto}, {"item", idItem}});
    tr.commitWork();
}

void ExcluiRiscoProduto(platform::db::Transaction& tr, TipoRisco tipo, int idProduto, int idItem)
{
    const TabelasRisco t = tabelasRisco(tipo);
    platform::db::exec(tr,
                       QStringLiteral("delete from %1 where id_produto = :produto and %2 = :item")
                           .arg(QLatin1String(t.ligacao), QLatin1String(t.chave)),
                       {{"produto", idProduto}, {"item", idItem}});
    tr.commitWork();
}

}  // namespace products
