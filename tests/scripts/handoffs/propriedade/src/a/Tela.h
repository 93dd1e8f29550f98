class Tela : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int lido MEMBER lido)
public:
    int lido = 0;
};
